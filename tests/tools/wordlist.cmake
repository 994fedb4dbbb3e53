# The word-list tools: their logic (GoogleTest, wordlist_tests), and the tools on the
# shipped dictionary: the source follows the rules, the shipped lists pass the check,
# and rebuilding them from the source gives the same bytes (so nobody edits them by
# hand, and nobody forgets to rebuild them after editing the source).

file(GLOB wordlist_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(wordlist_tests ${wordlist_test_sources})
target_link_libraries(wordlist_tests PRIVATE wordlist_lib GTest::gtest_main)
gtest_discover_tests(wordlist_tests DISCOVERY_TIMEOUT 60)

# The scripts run with cmake -P live in scripts/, since every *.cmake file here is
# included as a list of tests.
set(shipped_wordlists ${PROJECT_SOURCE_DIR}/resources/wordlists)
set(dictionary_source ${PROJECT_SOURCE_DIR}/resources/dictionary)
# Debian's myspell-fa (scripts/install-deps.sh): a plain list of Persian word forms.
set(persian_words /usr/share/hunspell/fa_IR.dic)
set(review_options
    --persian-words ${persian_words}
    --allowlist ${dictionary_source}/checks/persian-allowlist.txt
    --coverage ${dictionary_source}/checks/core-concepts.tsv)

add_test(NAME wordlist_check_shipped COMMAND wordlist-check ${shipped_wordlists})

add_test(NAME wordlist_lint_shipped_source COMMAND wordlist-lint ${review_options} ${dictionary_source})

add_test(NAME wordlist_build_reproduces_shipped
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_TOOL=$<TARGET_FILE:wordlist-build>
                 -DSOURCE=${dictionary_source}
                 -DOUT=${CMAKE_BINARY_DIR}/rebuilt-wordlists
                 -DSHIPPED=${shipped_wordlists}
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/rebuild_wordlists.cmake)

add_test(NAME wordlist_stats_shipped
         COMMAND wordlist-stats ${shipped_wordlists} --source ${dictionary_source} ${review_options})

# A folder without lists: every list is reported missing and the status is 1.
add_test(NAME wordlist_check_fails_on_missing_lists
         COMMAND ${CMAKE_COMMAND}
                 -DTOOL=$<TARGET_FILE:wordlist-check>
                 -DARG=${CMAKE_CURRENT_LIST_DIR}
                 -DEXPECTED_STATUS=1
                 -DEXPECTED_OUTPUT=FKK.txt:\ error:\ the\ list\ is\ missing
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/expect_status.cmake)

# The commonest forms of running text reach their headword (as itself, by its stem, or
# as its own longer headword); the figures are printed, and a form that finds nothing
# fails unless the reviewed exceptions name it.
add_test(NAME wordlist_reach_frequent_forms
         COMMAND wordlist-reach ${shipped_wordlists}
                 --kurdish ${dictionary_source}/checks/frequent-kurdish.txt
                 --persian ${dictionary_source}/checks/frequent-persian.txt
                 --exceptions ${dictionary_source}/checks/reach-exceptions.txt)
