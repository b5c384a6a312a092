# The All Vehicles window, driven through its real widgets from the editor
# window.
tarvik_add_test(test_model_batch GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/table/TestModelBatch.cpp
    LIBS tarvik_editing)
tarvik_add_test(test_table_text
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/table/TestTableText.cpp
    LIBS tarvik_table_window)
foreach(test View Editing Batch)
    string(TOLOWER ${test} lower)
    tarvik_add_test(test_table_window_${lower} GUI
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/table/TestTableWindow${test}.cpp
                ${CMAKE_CURRENT_LIST_DIR}/table/TableKit.h
                ${CMAKE_CURRENT_LIST_DIR}/window/WindowKit.h
        LIBS tarvik_window)
    target_include_directories(test_table_window_${lower} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window)
endforeach()
tarvik_add_test(test_vehicle_sort_proxy GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/table/TestVehicleSortProxy.cpp
    LIBS tarvik_table_window)
