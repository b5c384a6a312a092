# The command line: read by the program's own code, and the real program run
# with one.
tarvik_add_test(test_command_line
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/TestCommandLine.cpp
    LIBS tarvik_command_line)
# About a second in the sanitizer build. The test waits up to a minute for the
# program itself, so that a program that hangs is reported by the test.
tarvik_add_test(test_program_command_line
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/TestProgramCommandLine.cpp
    LIBS Qt6::Core
    TIMEOUT 150)
target_compile_definitions(test_program_command_line PRIVATE
    TARVIK_PROGRAM="$<TARGET_FILE:tarvik>")
add_dependencies(test_program_command_line tarvik)
