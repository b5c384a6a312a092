# Reliability: saving under faults the system raises, hostile input files, and
# files changed by another program since they were read.
tarvik_add_test(test_save_faults
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reliability/TestSaveFaults.cpp
    LIBS tarvik_model)
tarvik_add_test(test_changed_on_disk
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reliability/TestChangedOnDisk.cpp
    LIBS tarvik_model)
# Reads, shows and saves a 50 MB line: about 45 s in the sanitizer build.
tarvik_add_test(test_hostile_files GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reliability/TestHostileFiles.cpp
            ${CMAKE_CURRENT_LIST_DIR}/window/WindowKit.h
    LIBS tarvik_window
    TIMEOUT 180)
target_include_directories(test_hostile_files PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window)
tarvik_add_test(test_window_faults GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reliability/TestWindowFaults.cpp
    LIBS tarvik_window)
