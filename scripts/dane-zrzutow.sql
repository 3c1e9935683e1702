/* Demonstration data for the pictures of the user manual
   (scripts/zrzuty-podrecznika.sh): three companies, recipients of the
   first, and notes of February and March 2026. */
SET TERM ^ ;
CREATE PROCEDURE POZYCJA (IDK INTEGER, DZIEN DATE, NR INTEGER, OBC NUMERIC(18,4), UZN NUMERIC(18,4),
  TXT VARCHAR(250))
AS
BEGIN
  INSERT INTO NOTA (IDFIRMA, IDKONTRAHENT, DATA, NUMER, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, ROK)
  VALUES (1, :IDK, DATEDIFF(DAY FROM DATE '1899-12-30' TO :DZIEN), :NR, :OBC, :UZN, :TXT,
          EXTRACT(MONTH FROM :DZIEN), EXTRACT(YEAR FROM :DZIEN));
END^
SET TERM ; ^

INSERT INTO FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, KRAJ,
  SYSTEMNUMERACJI, NRMIESIECZNA)
VALUES ('Biuro Rachunkowe Bilans', 'Anna Kowalska', 'Długa', '12/4', 'Kraków', '31-147', '6762345686',
  '12 421 55 10', 'Polska', 'NN/MM/RRRR', 'Y');
INSERT INTO FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, KRAJ,
  SYSTEMNUMERACJI, NRMIESIECZNA)
VALUES ('Hurtownia Warzyw Zielony Koszyk', 'Sp. z o.o.', 'Rolnicza', '8', 'Tarnów', '33-100', '8733012457',
  '14 622 31 00', 'Polska', 'NN/RRRR', 'N');
INSERT INTO FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, KRAJ,
  SYSTEMNUMERACJI, NRMIESIECZNA)
VALUES ('Transport Ciężarowy Nowak', '', 'Przemysłowa', '3', 'Wieliczka', '32-020', '6832100459',
  '602 118 330', 'Polska', 'NNN/RR', 'N');

INSERT INTO KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON,
  KRAJ, AKTYWNY)
VALUES (1, 'Piekarnia Złoty Kłos', 'Jan Wiśniewski', 'Krakowska', '45', 'Skawina', '32-050', '9441876536',
  '12 276 40 11', 'Polska', 'Y');
INSERT INTO KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON,
  KRAJ, AKTYWNY)
VALUES (1, 'Apteka Pod Lipami', 's.c.', 'Lipowa', '2', 'Kraków', '30-702', '6792998312', '12 656 70 20',
  'Polska', 'Y');
INSERT INTO KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON,
  KRAJ, AKTYWNY)
VALUES (1, 'Zakład Stolarski Dąb', 'Piotr Zieliński', 'Leśna', '17', 'Myślenice', '32-400', '6811734905',
  '500 230 144', 'Polska', 'Y');
INSERT INTO KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON,
  KRAJ, AKTYWNY)
VALUES (1, 'Gabinet Stomatologiczny Uśmiech', '', 'Słoneczna', '9a', 'Niepołomice', '32-005', '6831987006',
  '12 281 12 12', 'Polska', 'Y');

EXECUTE PROCEDURE POZYCJA (1, DATE '2026-02-03', 1, 1250.00, 0,
  'Obciążenie za prowadzenie ksiąg rachunkowych - styczeń 2026');
EXECUTE PROCEDURE POZYCJA (1, DATE '2026-02-03', 1, 180.00, 0, 'Sporządzenie deklaracji VAT');
EXECUTE PROCEDURE POZYCJA (2, DATE '2026-02-10', 2, 980.00, 0,
  'Obciążenie za prowadzenie ksiąg rachunkowych - styczeń 2026');
EXECUTE PROCEDURE POZYCJA (3, DATE '2026-02-17', 3, 0, 320.50, 'Zwrot nadpłaty za usługi kadrowe');
EXECUTE PROCEDURE POZYCJA (4, DATE '2026-02-24', 4, 640.00, 0, 'Obsługa płacowa - 4 pracowników');
EXECUTE PROCEDURE POZYCJA (1, DATE '2026-03-02', 1, 1250.00, 0,
  'Obciążenie za prowadzenie ksiąg rachunkowych - luty 2026');
EXECUTE PROCEDURE POZYCJA (1, DATE '2026-03-02', 1, 95.00, 0, 'Duplikat deklaracji PIT-11');
EXECUTE PROCEDURE POZYCJA (2, DATE '2026-03-05', 2, 980.00, 0,
  'Obciążenie za prowadzenie ksiąg rachunkowych - luty 2026');
EXECUTE PROCEDURE POZYCJA (2, DATE '2026-03-05', 2, 0, 150.00, 'Rabat za terminowe płatności w 2025 roku');
EXECUTE PROCEDURE POZYCJA (3, DATE '2026-03-09', 3, 2340.00, 0,
  'Sporządzenie sprawozdania finansowego za 2025 rok wraz z informacją dodatkową');
EXECUTE PROCEDURE POZYCJA (4, DATE '2026-03-12', 4, 12450.75, 0, 'Refaktura kosztów szkolenia BHP');

INSERT INTO PLATNOSCI (IDFIRMA, NRKONTA, BANK, TERMIN, SPOSOB)
VALUES (1, '61109010140000071219812874', 'Santander Bank Polska', 14, 'przelew');

COMMIT;
DROP PROCEDURE POZYCJA;
COMMIT;
