# Runs the layering check on SOURCE and passes only when the check fails with the refusal EXPECTED.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check let the upward include through:\n${output}")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the check failed for another reason than \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "refused: ${EXPECTED}")
