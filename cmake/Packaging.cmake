# What is installed beside the programs, and the Debian package (cpack -G DEB,
# or `cmake --build build/default --target package`).
include(GNUInstallDirs)
# Debian names the folder after the package, in lower case.
set(package_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/selvarune)

# Manual pages and the changelog, compressed as Debian wants them (gzip -n: no
# time stamp, so two builds give the same package).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_docs)
foreach(page selvarune.1 selvarune-run.1 selvarune-arb.1)
  set(output ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/resources/man/${page} > ${output}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/man/${page} VERBATIM)
  list(APPEND compressed_docs ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/resources/debian/changelog > ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/debian/changelog VERBATIM)
list(APPEND compressed_docs ${changelog})
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${changelog} DESTINATION ${package_doc_dir})
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright DESTINATION ${package_doc_dir})

# Bash completion: one file, found by the name of each program.
foreach(program selvarune selvarune-run selvarune-arb)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/completion/selvarune-arb
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME ${program})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/selvarune.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo RENAME io.github.selvarune.Selvarune.metainfo.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selvarune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Selvarune developers <maintainers@selvarune.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "authoring system and player for interactive multimedia arbos")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Selvarune builds and plays arbos: graphs of named scenes with hot zones,
condition and action lists, variables, pictures with transition effects,
sound, MIDI, video, CD audio, external programs and printing. It holds the
editor (selvarune), the player (selvarune-run) and the command-line tool
(selvarune-arb).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The soundfont and the fonts are other packages' files, not copied into ours.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm, fonts-dejavu-core, fonts-liberation2, qt6-qpa-plugins")
# The web player itself is installed in share/selvarune/web (cmake/WebPlayer.cmake);
# export-web converts media with the ffmpeg and fluidsynth programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, graphviz, ffmpeg, fluidsynth")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_SOURCE_DIR}/resources/debian/postinst ${CMAKE_SOURCE_DIR}/resources/debian/postrm)
include(CPack)
