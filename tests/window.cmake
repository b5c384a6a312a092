# The editor window, driven through its real widgets with a recording
# stand-in for the settings store, the folder dialog and the message boxes.
foreach(test Startup Editing Saving Look GameFolder EmptyList FolderForThisRun)
    string(TOLOWER ${test} lower)
    tarvik_add_test(test_main_window_${lower} GUI
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/window/TestMainWindow${test}.cpp
                ${CMAKE_CURRENT_LIST_DIR}/window/WindowKit.h
        LIBS tarvik_window)
endforeach()
# Fills every text field with 70,000 characters, each edit writing the line
# and reading back all its fields: 25 s in a Debug build, 56 s in the
# sanitizer build.
set_tests_properties(test_main_window_editing PROPERTIES TIMEOUT 240)
tarvik_add_test(test_save_messages
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/window/TestSaveMessages.cpp
    LIBS tarvik_window)
# The undo history, the marks of changed and doubtful values, reverting, and
# the backups of the originals, each worked through the window.
foreach(test Undo Marks Revert Backups)
    string(TOLOWER ${test} lower)
    tarvik_add_test(test_main_window_${lower} GUI
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/window/TestMainWindow${test}.cpp
                ${CMAKE_CURRENT_LIST_DIR}/window/WindowKit.h
                ${CMAKE_CURRENT_LIST_DIR}/window/MenuKit.h
        LIBS tarvik_window)
endforeach()
# The marks again on a screen of twice the density, where text is laid out
# at other pixel sizes and may come out wider.
add_test(NAME test_main_window_marks_2x COMMAND test_main_window_marks)
set_tests_properties(test_main_window_marks_2x PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 300)
