# The game's start-up code laid out together. Linux maps a program's file
# into memory 64 kB around each page it first runs, so the few dozen
# kilobytes of functions a start runs, spread over the whole program, made
# most of it resident before the first paint. Linked with lld, the functions
# named in src/ui/start_up_order.txt (scripts/start-up-order writes it) come
# first and together. A name the code no longer has is passed over, so a
# list behind the code costs memory, never behaviour; without lld (another
# system, another compiler) the programs link as before.
set(PLOVANT_START_UP_ORDER ${PROJECT_SOURCE_DIR}/src/ui/start_up_order.txt)

include(CheckLinkerFlag)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    check_linker_flag(CXX "-fuse-ld=lld" PLOVANT_HAS_LLD)
endif()
if(PLOVANT_HAS_LLD)
    # Each function in a section of its own, that the linker may move it;
    # and calls into the libraries through their bound addresses (every
    # symbol is bound at the start, -z now), not through the procedure
    # linkage table that lld puts at the text's end, another 64 kB run.
    add_compile_options(-ffunction-sections -fno-plt)
endif()

function(plovant_link_start_up_in_order target)
    if(PLOVANT_HAS_LLD)
        target_link_options(${target} PRIVATE -fuse-ld=lld "LINKER:--symbol-ordering-file=${PLOVANT_START_UP_ORDER}"
            "LINKER:--no-warn-symbol-ordering")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PLOVANT_START_UP_ORDER})
    endif()
endfunction()
