# Taking values from elsewhere: handling lines copied and pasted as text, and
# this folder compared with another or with the kept originals.
tarvik_add_test(test_handling_paste
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/compare/TestHandlingPaste.cpp
    LIBS tarvik_model)
tarvik_add_test(test_folder_comparison
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/compare/TestFolderComparison.cpp
    LIBS tarvik_model)
# The clipboard entries and the compare window, driven through the real
# windows from the editor window.
foreach(test line_transfer:LineTransfer compare_window:CompareWindow)
    string(REPLACE ":" ";" names ${test})
    list(GET names 0 lower)
    list(GET names 1 test)
    tarvik_add_test(test_${lower} GUI
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/compare/Test${test}.cpp
                ${CMAKE_CURRENT_LIST_DIR}/compare/CompareKit.h
                ${CMAKE_CURRENT_LIST_DIR}/window/WindowKit.h
                ${CMAKE_CURRENT_LIST_DIR}/window/MenuKit.h
                ${CMAKE_CURRENT_LIST_DIR}/table/TableKit.h
        LIBS tarvik_window)
    target_include_directories(test_${lower} PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/window ${CMAKE_CURRENT_LIST_DIR}/table)
endforeach()
