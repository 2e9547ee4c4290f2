# Writes OUTPUT, a C++ source holding the cursor images of CURSOR_DIR (c1.txt ...
# c51.txt) as text. Run as: cmake -DCURSOR_DIR=... -DOUTPUT=... -P EmbedCursors.cmake
set(body "// Generated from resources/cursors by cmake/EmbedCursors.cmake.\n#include <string_view>\n\nnamespace selvarune {\n\nstd::string_view CursorImageText(int number) {\n  switch (number) {\n")
foreach(n RANGE 1 51)
  file(READ "${CURSOR_DIR}/c${n}.txt" text)
  string(APPEND body "    case ${n}:\n      return R\"cursor(${text})cursor\";\n")
endforeach()
string(APPEND body "    default:\n      return {};\n  }\n}\n\n}  // namespace selvarune\n")
file(WRITE "${OUTPUT}.new" "${body}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
