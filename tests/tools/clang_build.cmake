# The compile-time tables of the search keys build with clang as well as with GCC
# (clang allows far fewer steps per constant evaluation). Skipped without clang++.
find_program(CLANGXX clang++)
if(CLANGXX)
  add_test(NAME folding_tables_compile_with_clang
           COMMAND ${CLANGXX} -std=c++20 -fsyntax-only -I${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/lookup/folding.cpp)
endif()
