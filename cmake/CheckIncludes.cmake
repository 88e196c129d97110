# Run by the target `include_rules`. The layers' include paths keep most wrong includes out; these would get past them.
cmake_minimum_required(VERSION 3.25)
cmake_path(SET src NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../src")

# forbid(reason header-pattern allowed-files-pattern)
function(forbid reason header allowed)
    if(includes MATCHES "[<\"](${header})" AND NOT file MATCHES "^(${allowed})")
        message(SEND_ERROR "src/${file}: ${reason}")
    endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.cpp")
foreach(file IN LISTS files)
    file(STRINGS "${src}/${file}" includes REGEX "^ *# *include")
    forbid("includes are written from src/, never through .." "[^>\"]*\\.\\./" "$")
    forbid("only the host may include SDL" "SDL" "host/")
    forbid("only the app may include the services' stand-ins" "(host/)?services/" "host/services/|app/")
    forbid("platform/internal/ is the engine's own" "platform/internal/" "platform/")
endforeach()
