# Taking values from elsewhere: handling lines copied and pasted as text, and
# this folder compared with another or with the kept originals.
tarvik_add_test(test_handling_paste
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/compare/TestHandlingPaste.cpp
    LIBS tarvik_model)
tarvik_add_test(test_folder_comparison
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/compare/TestFolderComparison.cpp
    LIBS tarvik_model)
