# The committed case folding table is what its generator makes from the system's
# CaseFolding.txt (skipped where the unicode-data package is not installed).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME case_folding_table_is_generated
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/casefold/generate_case_folding.py --check
                 ${PROJECT_SOURCE_DIR}/lookup/case_folding_data.h)
set_tests_properties(case_folding_table_is_generated PROPERTIES SKIP_RETURN_CODE 77)
