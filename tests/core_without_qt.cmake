# Configures, builds and tests the rules as a machine without Qt would, in a
# build tree of its own: the core must never come to need Qt unnoticed.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... [-DGENERATOR=...] -P core_without_qt.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(generator_args)
if(GENERATOR)
    set(generator_args -G "${GENERATOR}")
endif()

function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed without Qt:\n${output}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

run_step("configuring" ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" ${generator_args}
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)
if(NOT step_output MATCHES "Without Qt: building the core, plovant-sim without its chart")
    message(FATAL_ERROR "the configure without Qt did not say what it left out:\n${step_output}")
endif()
run_step("building" ${CMAKE_COMMAND} --build "${WORK_DIR}")
run_step("testing" ${CMAKE_CTEST_COMMAND} --test-dir "${WORK_DIR}" --output-on-failure --no-tests=error)
file(REMOVE_RECURSE "${WORK_DIR}")
