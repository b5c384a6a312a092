tarvik_add_test(test_pictures GUI SOURCES art/TestPictures.cpp LIBS tarvik_resources Qt6::Gui)
tarvik_add_test(test_field_labels SOURCES art/TestFieldLabels.cpp LIBS tarvik_window)
