# The web player (selvarune-web.js, selvarune-web.wasm and its page files) built
# by Emscripten in a tree of its own inside this one, when Emscripten is
# installed. selvarune-arb export-web takes the files from there or from the
# installed share/selvarune/web.
find_program(SELVARUNE_EMCMAKE emcmake)
if(NOT SELVARUNE_EMCMAKE)
  message(STATUS "Web player: Emscripten (emcmake) not found, not built")
  return()
endif()
include(ExternalProject)
include(GNUInstallDirs)
set(web_tree ${CMAKE_BINARY_DIR}/web)
set(SELVARUNE_WEB_PLAYER_DIR ${web_tree}/player CACHE INTERNAL "Where the web player's files are built")
# Debian's Emscripten finds its JS optimiser's acorn only there.
set(web_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(web_launcher "")
if(CCACHE_PROGRAM)
  set(web_launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE_PROGRAM})
endif()
ExternalProject_Add(selvarune_web_player
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${web_tree}
  CONFIGURE_COMMAND ${web_env} ${SELVARUNE_EMCMAKE} ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${web_tree} -G Ninja
    -DCMAKE_BUILD_TYPE=Release -DSELVARUNE_WARNINGS_AS_ERRORS=${SELVARUNE_WARNINGS_AS_ERRORS} ${web_launcher}
  BUILD_COMMAND ${web_env} ${CMAKE_COMMAND} --build ${web_tree}
  INSTALL_COMMAND ""
  BUILD_ALWAYS TRUE
  USES_TERMINAL_BUILD TRUE)
install(DIRECTORY ${SELVARUNE_WEB_PLAYER_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/selvarune/web)
