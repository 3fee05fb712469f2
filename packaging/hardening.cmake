# The hardening Debian builds its packages with, taken from dpkg-buildflags so
# the programs match what the distribution expects of them (lintian's
# hardening checks). Only the flags hardening adds are used: the optimisation
# and debug flags stay the build type's. Included before any target exists,
# so the libraries the programs link are hardened too.
option(PLOVANT_HARDENING "Build with the hardening flags dpkg-buildflags gives, where it is installed" ON)

find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
mark_as_advanced(DPKG_BUILDFLAGS_PROGRAM)

if(PLOVANT_HARDENING AND DPKG_BUILDFLAGS_PROGRAM)
    function(plovant_dpkg_buildflags kind hardening out_var)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${hardening}
                ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(${out_var} ${flags} PARENT_SCOPE)
    endfunction()

    # The flags of one kind with every hardening feature on, less those it
    # gives with every feature off.
    function(plovant_hardening_flags kind out_var)
        plovant_dpkg_buildflags(${kind} +all with_hardening)
        plovant_dpkg_buildflags(${kind} -all without_hardening)
        if(without_hardening)
            list(REMOVE_ITEM with_hardening ${without_hardening})
        endif()
        set(${out_var} ${with_hardening} PARENT_SCOPE)
    endfunction()

    plovant_hardening_flags(CPPFLAGS hardening_cppflags)
    plovant_hardening_flags(CXXFLAGS hardening_cxxflags)
    plovant_hardening_flags(LDFLAGS hardening_ldflags)

    add_compile_options(${hardening_cxxflags})
    # glibc's fortified functions need the optimiser; without it the
    # definition does nothing but warn in every file.
    foreach(flag IN LISTS hardening_cppflags)
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    endforeach()
    add_link_options(${hardening_ldflags})
    message(STATUS "Hardening from dpkg-buildflags: ${hardening_cxxflags} ${hardening_cppflags} (not in Debug builds) ${hardening_ldflags}")
endif()
