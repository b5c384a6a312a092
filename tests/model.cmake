# Tests of the game-data model: one executable per test class.
tarvik_add_test(test_text_file SOURCES model/TestTextFile.cpp LIBS tarvik_model)
tarvik_add_test(test_cp1252 SOURCES model/TestCp1252.cpp LIBS tarvik_model)
tarvik_add_test(test_one_space SOURCES model/TestOneSpace.cpp LIBS tarvik_model)
tarvik_add_test(test_line_lookup SOURCES model/TestLineLookup.cpp LIBS tarvik_model)
tarvik_add_test(test_handling_line SOURCES model/TestHandlingLine.cpp LIBS tarvik_model)
tarvik_add_test(test_definition_line SOURCES model/TestDefinitionLine.cpp LIBS tarvik_model)
tarvik_add_test(test_vehicle_list SOURCES model/TestVehicleList.cpp LIBS tarvik_model)
tarvik_add_test(test_saving SOURCES model/TestSaving.cpp LIBS tarvik_model)
