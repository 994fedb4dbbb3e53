# cmake -DBUILD_TOOL=... -DSOURCE=... -DOUT=... -DSHIPPED=... -P rebuild_wordlists.cmake
# Builds the lists from SOURCE into OUT and compares each with the one in SHIPPED.

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${BUILD_TOOL} ${SOURCE} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wordlist-build failed (${status})")
endif()

set(stale "")
foreach(name KFK.txt KFF.txt FKF.txt FKK.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${SHIPPED}/${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "${stale} in ${SHIPPED} differ from a rebuild of ${SOURCE}; "
                      "run: wordlist-build ${SOURCE} ${SHIPPED}")
endif()
