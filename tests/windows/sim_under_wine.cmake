# plovant-sim.exe under Wine against what the Linux build gives: the golden
# summaries to the byte, and traces equal to the Linux program's (whose
# traces the trace tests replay through the core), with plan files saved
# with LF and with CRLF line ends. Without Qt, --chart says what it needs.
#   cmake -DSIM=plovant-sim.exe -DEMULATOR=wine64 -DGOLDEN_DIR=... -DNATIVE_SIM=...
#         -DWORK_DIR=... -P sim_under_wine.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")

# run(PREFIX program args...): PREFIX_status, PREFIX_out, PREFIX_err.
function(run prefix)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
        WORKING_DIRECTORY "${WORK_DIR}")
    set(${prefix}_status "${status}" PARENT_SCOPE)
    set(${prefix}_out "${out}" PARENT_SCOPE)
    set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

macro(fail what)
    string(APPEND failures "  ${what}\n")
endmacro()

foreach(row
        "seed7_train236.txt|--seed;7;--train;2,3,6"
        "seed7_train147.txt|--seed;7;--train;1,4,7"
        "seed100_careers64_random.json|--seed;100;--careers;64;--random-plan;--json")
    string(REPLACE "|" ";" parts "${row}")
    list(POP_FRONT parts golden)
    run(windows ${EMULATOR} ${SIM} ${parts})
    file(READ "${GOLDEN_DIR}/${golden}" expected)
    if(NOT windows_status EQUAL 0 OR NOT windows_out STREQUAL expected)
        fail("${golden}: not the golden summary (status ${windows_status}) ${windows_err}")
    endif()
endforeach()

set(plan "# build speed first, then rest before the nationals\n1/1/2   3,4,7\n4/6/10  1\n4/6/21  1,4,7\n")
file(WRITE "${WORK_DIR}/plan-lf.txt" "${plan}")
string(REPLACE "\n" "\r\n" crlf_plan "${plan}")
file(WRITE "${WORK_DIR}/plan-crlf.txt" "${crlf_plan}")
if(NOT EXISTS "${NATIVE_SIM}")
    fail("no Linux plovant-sim at ${NATIVE_SIM} to compare the traces with (build the asan preset first)")
else()
    foreach(row "train|--seed;7;--train;2,3,6" "plan|--seed;3;--plan;plan-lf.txt")
        string(REPLACE "|" ";" parts "${row}")
        list(POP_FRONT parts name)
        run(native ${NATIVE_SIM} ${parts} --trace native-${name}.jsonl)
        file(READ "${WORK_DIR}/native-${name}.jsonl" native_trace)
        # The plan is read from LF and from CRLF files: the same career.
        set(runs "none")
        if(name STREQUAL "plan")
            set(runs "plan-lf.txt" "plan-crlf.txt")
        endif()
        foreach(planfile IN LISTS runs)
            if(planfile STREQUAL "none")
                set(args ${parts})
            else()
                set(args --seed 3 --plan ${planfile})
            endif()
            run(windows ${EMULATOR} ${SIM} ${args} --trace windows.jsonl)
            file(READ "${WORK_DIR}/windows.jsonl" windows_trace)
            # The summary names the plan file, so it is compared for the
            # same name only.
            if(NOT windows_status EQUAL 0 OR NOT windows_trace STREQUAL native_trace)
                fail("${args}: the trace differs from the Linux program's (status ${windows_status}) ${windows_err}")
            elseif(NOT planfile STREQUAL "plan-crlf.txt" AND NOT windows_out STREQUAL native_out)
                fail("${args}: the summary differs from the Linux program's")
            endif()
        endforeach()
    endforeach()
endif()

run(chart ${EMULATOR} ${SIM} --seed 7 --chart chart.png)
if(NOT chart_status EQUAL 2 OR NOT chart_err STREQUAL "plovant-sim: --chart needs the Qt build of plovant-sim; this one was built without Qt\n"
        OR EXISTS "${WORK_DIR}/chart.png")
    fail("--chart without Qt: status ${chart_status}, said: ${chart_err}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
if(failures)
    message(FATAL_ERROR "plovant-sim under Wine:\n${failures}")
endif()
