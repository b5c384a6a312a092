# The push button, the flag word and the flags editor.
tarvik_add_test(test_flag_word
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets/TestFlagWord.cpp
    LIBS tarvik_flag_word)
tarvik_add_test(test_silly_button GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets/TestSillyButton.cpp
    LIBS tarvik_push_button)
tarvik_add_test(test_flags_editor GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets/TestFlagsEditor.cpp
    LIBS tarvik_flags_editor)
