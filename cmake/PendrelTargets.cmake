# Helpers shared by every subsystem and test folder.

# Warnings for our own code (generated code gets none of these).
function(pendrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# pendrel_add_library(<name> [FOLDERS <dirs>...] [EXCLUDE <regex>...] [ALSO <files>...]
#                     [INCLUDES <dirs>...] [DEPS <targets>...])
# Builds every .cpp/.h of the calling folder (and subfolders) into the static
# library pendrel_<name>. FOLDERS limits the sources to those subfolders of
# the calling folder; EXCLUDE drops every file whose path matches one of the
# expressions (files that belong to another library); ALSO adds files from
# elsewhere (the exceptions another library's folders leave); INCLUDES adds
# folders (below the calling one) whose headers are included by bare name. DEPS are linked
# publicly: a subsystem may depend only on the layers below it. A library
# whose folders hold no source yet is an interface library.
function(pendrel_add_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;ALSO;INCLUDES;DEPS" ${ARGN})
    set(patterns)
    if(ARG_FOLDERS)
        foreach(folder ${ARG_FOLDERS})
            list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
        endforeach()
    else()
        set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    foreach(expression ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "${expression}")
    endforeach()
    list(APPEND sources ${ARG_ALSO})
    set(include_dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(folder ${ARG_FOLDERS} ${ARG_INCLUDES})
        list(APPEND include_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(compiled)
        add_library(pendrel_${name} STATIC ${sources})
        target_include_directories(pendrel_${name} PUBLIC ${include_dirs})
        target_link_libraries(pendrel_${name} PUBLIC ${ARG_DEPS})
        pendrel_warnings(pendrel_${name})
    else()
        add_library(pendrel_${name} INTERFACE)
        target_include_directories(pendrel_${name} INTERFACE ${include_dirs})
        target_link_libraries(pendrel_${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# pendrel_add_test(<name> SOURCES <files>... [LIBS <targets>...] [LABELS <labels>...])
# Adds one QtTest executable to ctest. Every test runs headless, in UTC, with
# its own temporary configuration directory and working directory (the test
# main of tests/support sets them up; the environment here covers tools that
# bypass it). PENDREL_TEST_ARTIFACTS names the folder, outside that temporary
# directory, where the test saves what should outlive it (grabs of widgets).
# Every test carries the label `unit` unless LABELS says otherwise: tests
# that start the simulator or reach the network say `integration`
# (`./test.sh -L unit` runs the quick ones only).
function(pendrel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE pendrel_testsupport Qt6::Test ${ARG_LIBS})
    pendrel_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;PENDREL_TEST=1;PENDREL_TEST_ARTIFACTS=${CMAKE_BINARY_DIR}/test-artifacts/${name}"
        TIMEOUT 300)
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# pendrel_add_tests_in_folder(LIBS <targets>... [LABELS <labels>...])
# Adds every tst_*.cpp of the calling folder as its own test executable,
# each with LABELS (default `unit`).
function(pendrel_add_tests_in_folder)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        pendrel_add_test(${test_name} SOURCES ${test_source} LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    endforeach()
endfunction()
