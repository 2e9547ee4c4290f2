# The interface's translations: resources/translations/selvarune_LANG.ts, made
# into .qm files by lrelease in build/<preset>/translations (where a program
# run from the build tree finds them) and installed in share/selvarune/translations.
find_program(SELVARUNE_LRELEASE NAMES lrelease lrelease-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
find_program(SELVARUNE_LUPDATE NAMES lupdate lupdate-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
set(SELVARUNE_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
file(GLOB translation_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/selvarune_*.ts)
set(translation_files)
foreach(source IN LISTS translation_sources)
  get_filename_component(name ${source} NAME_WE)
  set(output ${SELVARUNE_TRANSLATIONS_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SELVARUNE_TRANSLATIONS_DIR}
    COMMAND ${SELVARUNE_LRELEASE} -silent ${source} -qm ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND translation_files ${output})
endforeach()
add_custom_target(translations ALL DEPENDS ${translation_files})
include(GNUInstallDirs)
install(FILES ${translation_files} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/selvarune/translations)
