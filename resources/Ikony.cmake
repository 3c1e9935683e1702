# Pictures drawn as SVG, turned into PNG at build time by rsvg-convert
# (librsvg2-bin): the program's own icons go into its resources, so that a
# desktop without an icon theme (and without Qt's SVG plugin) shows them;
# the menu icons of both programs go into the hicolor theme of the packages.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: it draws the program's icons (package librsvg2-bin, "
                      "installed by scripts/zaleznosci.sh)")
endif()

# kalvet_png(OUT svg size png): draws one PNG while configuring, again when
# its SVG changed. Drawn here, not by a build rule, so that the resource
# compilers of other folders find every PNG in place in a parallel build.
function(kalvet_png wynik svg rozmiar png)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
  if(NOT EXISTS ${png} OR ${svg} IS_NEWER_THAN ${png})
    execute_process(COMMAND ${RSVG_CONVERT} -w ${rozmiar} -h ${rozmiar} -o ${png} ${svg}
                    RESULT_VARIABLE kod)
    if(NOT kod EQUAL 0)
      message(FATAL_ERROR "rsvg-convert could not draw ${svg}")
    endif()
  endif()
  set(${wynik} ${png} PARENT_SCOPE)
endfunction()

# The pictures of ImageList1, named after their freedesktop icon names.
set(KALVET_ROZMIARY_IKON 16 24 32 48)
file(GLOB KALVET_IKONY_SVG CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/ikony/*.svg)
set(KALVET_IKONY_PNG)
foreach(svg ${KALVET_IKONY_SVG})
  get_filename_component(nazwa ${svg} NAME_WE)
  foreach(rozmiar ${KALVET_ROZMIARY_IKON})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/ikony/${rozmiar})
    kalvet_png(png ${svg} ${rozmiar} ${CMAKE_BINARY_DIR}/ikony/${rozmiar}/${nazwa}.png)
    list(APPEND KALVET_IKONY_PNG ${png})
  endforeach()
endforeach()

# The menu icons: hicolor's usual sizes beside the scalable picture.
set(KALVET_ROZMIARY_APLIKACJI 16 22 24 32 48 64 128 256)
set(KALVET_APLIKACJE_PNG)
foreach(aplikacja pl.merivan.Kalvet pl.merivan.Wexon)
  foreach(rozmiar ${KALVET_ROZMIARY_APLIKACJI})
    set(folder ${CMAKE_BINARY_DIR}/hicolor/${rozmiar}x${rozmiar}/apps)
    file(MAKE_DIRECTORY ${folder})
    kalvet_png(png ${CMAKE_SOURCE_DIR}/resources/aplikacja/${aplikacja}.svg ${rozmiar} ${folder}/${aplikacja}.png)
    list(APPEND KALVET_APLIKACJE_PNG ${png})
  endforeach()
endforeach()
set(KALVET_IKONA_PROGRAMU_PNG)
foreach(rozmiar 16 32 48 64 128)
  list(APPEND KALVET_IKONA_PROGRAMU_PNG ${CMAKE_BINARY_DIR}/hicolor/${rozmiar}x${rozmiar}/apps/pl.merivan.Kalvet.png)
endforeach()
