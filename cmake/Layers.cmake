# pipkin_layer(NAME FOLDERS folder... [EXCEPT pattern] [USES target...] [PRIVATE target...])
#
# Makes the library pipkin::NAME from folders of src/. Its include path holds links to those folders only, so
# a file that includes from a layer it does not use fails to compile.
function(pipkin_layer name)
    cmake_parse_arguments(LAYER "" "EXCEPT" "FOLDERS;USES;PRIVATE" ${ARGN})
    set(includes "${PROJECT_BINARY_DIR}/layers/${name}")
    set(sources "")
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
        list(APPEND sources ${found})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY "${includes}/${parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${includes}/${folder}" SYMBOLIC)
    endforeach()
    if(LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/src/${LAYER_EXCEPT}")
    endif()

    if(sources)
        add_library(pipkin_${name} STATIC ${sources})
        target_include_directories(pipkin_${name} PUBLIC "${includes}")
        target_link_libraries(pipkin_${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})
    else()
        add_library(pipkin_${name} INTERFACE)
        target_include_directories(pipkin_${name} INTERFACE "${includes}")
        target_link_libraries(pipkin_${name} INTERFACE ${LAYER_USES})
    endif()
    add_library(pipkin::${name} ALIAS pipkin_${name})
endfunction()

# The target `include_rules` stops the build at the wrong includes that an include path cannot keep out.
add_custom_target(include_rules
    COMMAND "${CMAKE_COMMAND}" -P "${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake"
    COMMENT "Checking the includes"
    VERBATIM)
