#pragma once

class BladBazy;

// What went wrong, told by the engine's error codes carried in BladBazy.
enum class RodzajBleduBazy {
    Inny,
    // A foreign key refused an insert or update: the company or recipient
    // it names is not there.
    BrakPowiazanego,
    // A foreign key refused a delete: other rows still refer to this one.
    SaPowiazania,
    // Another attachment changed or holds the same row (update or lock
    // conflict, deadlock).
    Konflikt,
    // The connection broke while in use.
    ZerwanePolaczenie,
    // No server answers at the address, or the address is unknown.
    SerwerNiedostepny,
    // The database file is missing, cannot be opened or is shut down.
    BazaNiedostepna,
    // The server refused the user name or password.
    OdmowaLogowania,
    // The login lacks a right on a table, a sequence or the database.
    BrakUprawnien,
};

RodzajBleduBazy RodzajBledu(const BladBazy& blad);
