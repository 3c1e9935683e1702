# Turns the manual into PDF with LibreOffice: cmake -DSOFFICE=... -DZRODLO=...
# -DCEL=... -DROBOCZY=... -P podrecznik.cmake. A profile of its own, so a
# LibreOffice already open does not take the job. A failure is reported and
# leaves no PDF, without failing the build of the program.
set(opcje [=[{"ExportBookmarks":{"type":"boolean","value":"true"},"UseTaggedPDF":{"type":"boolean","value":"true"},"InitialView":{"type":"long","value":"1"},"DisplayPDFDocumentTitle":{"type":"boolean","value":"true"},"UseLosslessCompression":{"type":"boolean","value":"true"},"ReduceImageResolution":{"type":"boolean","value":"false"},"ExportLinksRelativeFsys":{"type":"boolean","value":"false"}}]=])
file(REMOVE_RECURSE ${ROBOCZY}/pdf)
file(MAKE_DIRECTORY ${ROBOCZY}/pdf)
get_filename_component(nazwa ${ZRODLO} NAME_WE)
execute_process(
  COMMAND ${SOFFICE} -env:UserInstallation=file://${ROBOCZY}/profil --headless --norestore
          --convert-to "pdf:writer_pdf_Export:${opcje}" --outdir ${ROBOCZY}/pdf ${ZRODLO}
  RESULT_VARIABLE wynik
  OUTPUT_VARIABLE wyjscie
  ERROR_VARIABLE wyjscie
  TIMEOUT 300)
if(NOT wynik EQUAL 0 OR NOT EXISTS ${ROBOCZY}/pdf/${nazwa}.pdf)
  file(REMOVE ${CEL})
  message(WARNING "Podręcznik ${CEL} nie został zbudowany: LibreOffice (${SOFFICE}) zakończył się wynikiem "
                  "${wynik}.\n${wyjscie}")
  return()
endif()
file(COPY_FILE ${ROBOCZY}/pdf/${nazwa}.pdf ${CEL})
