# selvarune_core_library(NAME SOURCES...): a layer of the plain C++ core.
function(selvarune_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  add_dependencies(${name} check_core_purity)
endfunction()

# selvarune_test(NAME SOURCES... LIBS libs... [QT]): one GoogleTest executable.
function(selvarune_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  set(env "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;SELVARUNE_SOURCE_DIR=${CMAKE_SOURCE_DIR};SELVARUNE_BINARY_DIR=${CMAKE_BINARY_DIR};XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_LIST ${name}_TESTS
    PROPERTIES TIMEOUT 300
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
  # The environment is set by a file CTest reads after discovery: passed through
  # gtest_discover_tests, the list would lose all its variables but the first.
  set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${env_file}" "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()

# selvarune_layer(NAME [CORE] [DEPS libs...]): one static library made of the .cpp
# files of the current folder (an interface library while the folder has none).
function(selvarune_layer name)
  cmake_parse_arguments(ARG "CORE" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_CORE)
    add_dependencies(${name} check_core_purity)
  endif()
endfunction()

# selvarune_layer_tests(NAME [QT] LIBS libs...): one test executable made of the .cpp
# files of the current folder, when it has any.
function(selvarune_layer_tests name)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    selvarune_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS} selvarune_test_support)
  endif()
endfunction()

# selvarune_embed_cursors(TARGET): the cursor images of resources/cursors
# compiled into TARGET as text (CursorImageText, cmake/EmbedCursors.cmake).
function(selvarune_embed_cursors target)
  file(GLOB cursor_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/cursors/c*.txt)
  set(cursor_source ${CMAKE_CURRENT_BINARY_DIR}/cursor_images.cpp)
  add_custom_command(OUTPUT ${cursor_source}
    COMMAND ${CMAKE_COMMAND} -DCURSOR_DIR=${CMAKE_SOURCE_DIR}/resources/cursors -DOUTPUT=${cursor_source}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedCursors.cmake
    DEPENDS ${cursor_texts} ${CMAKE_SOURCE_DIR}/cmake/EmbedCursors.cmake
    COMMENT "Embedding the cursor images")
  target_sources(${target} PRIVATE ${cursor_source})
endfunction()
