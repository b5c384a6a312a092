# The chart window, driven through its real widgets from the editor window
# and the All Vehicles window.
foreach(test ChartWindowView ChartWindowLinks ChartImage)
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" snake ${test})
    string(TOLOWER ${snake} lower)
    tarvik_add_test(test_${lower} GUI
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/chart/Test${test}.cpp
                ${CMAKE_CURRENT_LIST_DIR}/chart/ChartKit.h
                ${CMAKE_CURRENT_LIST_DIR}/table/TableKit.h
                ${CMAKE_CURRENT_LIST_DIR}/window/WindowKit.h
                ${CMAKE_CURRENT_LIST_DIR}/window/MenuKit.h
        LIBS tarvik_window)
    target_include_directories(test_${lower} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window
                                                     ${CMAKE_CURRENT_LIST_DIR}/table)
endforeach()
# The image again on a screen of twice the density, where the screen's
# resolution is twice the window's size.
add_test(NAME test_chart_image_2x COMMAND test_chart_image)
set_tests_properties(test_chart_image_2x PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 60)
