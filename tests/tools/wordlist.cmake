# The word-list tools on the shipped lists: they pass the check, and rebuilding them
# from the dictionary source gives the same bytes (so nobody edits them by hand, and
# nobody forgets to rebuild them after editing the source).

# The scripts run with cmake -P live in scripts/, since every *.cmake file here is
# included as a list of tests.
set(shipped_wordlists ${PROJECT_SOURCE_DIR}/resources/wordlists)

add_test(NAME wordlist_check_shipped COMMAND wordlist-check ${shipped_wordlists})

add_test(NAME wordlist_build_reproduces_shipped
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_TOOL=$<TARGET_FILE:wordlist-build>
                 -DSOURCE=${PROJECT_SOURCE_DIR}/resources/dictionary/kurdish-persian.tsv
                 -DOUT=${CMAKE_BINARY_DIR}/rebuilt-wordlists
                 -DSHIPPED=${shipped_wordlists}
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/rebuild_wordlists.cmake)

add_test(NAME wordlist_stats_shipped COMMAND wordlist-stats ${shipped_wordlists})

# A folder without lists: every list is reported missing and the status is 1.
add_test(NAME wordlist_check_fails_on_missing_lists
         COMMAND ${CMAKE_COMMAND}
                 -DTOOL=$<TARGET_FILE:wordlist-check>
                 -DARG=${CMAKE_CURRENT_LIST_DIR}
                 -DEXPECTED_STATUS=1
                 -DEXPECTED_OUTPUT=FKK.txt:\ error:\ the\ list\ is\ missing
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/expect_status.cmake)
