# Installs the build into a scratch prefix and checks that the desktop files land.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(installed
    bin/selvarune
    share/applications/selvarune.desktop
    share/mime/packages/selvarune-arbo.xml
    share/icons/hicolor/scalable/apps/selvarune.svg)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
