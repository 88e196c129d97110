# The target `sounds`: assets/sound/<group>/*.sounds become assets/sound/<group>/<name>.wav in the build folder.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

# It runs on every build: only the tool knows which sounds a table holds, and it remakes just those that changed.
add_custom_target(sounds ALL
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/sound/build_sounds.py"
            "${PROJECT_SOURCE_DIR}/assets/sound" "${PROJECT_BINARY_DIR}/assets/sound"
    COMMENT "Updating the sounds"
    VERBATIM)

add_test(NAME sound_files
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tests/sound/measure_sounds.py"
            "${PROJECT_BINARY_DIR}/assets/sound")
add_test(NAME sound_build COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tests/sound/build_sounds_test.py")
