# The build output is laid out like the application bundle, so the program finds
# its resources, libraries and helper programs relative to its own folder.
set(VOREL_APP_NAME "Vorel Pro")
set(VOREL_BUNDLE_DIR "${CMAKE_BINARY_DIR}/${VOREL_APP_NAME}.app/Contents")
set(VOREL_MACOS_DIR "${VOREL_BUNDLE_DIR}/MacOS")
set(VOREL_FRAMEWORKS_DIR "${VOREL_BUNDLE_DIR}/Frameworks")
set(VOREL_RESOURCES_DIR "${VOREL_BUNDLE_DIR}/Resources")
set(VOREL_TOOLS_DIR "${CMAKE_BINARY_DIR}/bin")
file(MAKE_DIRECTORY "${VOREL_MACOS_DIR}" "${VOREL_FRAMEWORKS_DIR}" "${VOREL_RESOURCES_DIR}" "${VOREL_TOOLS_DIR}")

# A shared library of the bundle's Frameworks folder.
function(vorel_framework target)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${VOREL_FRAMEWORKS_DIR}"
        BUILD_RPATH "\$ORIGIN"
        INSTALL_RPATH "\$ORIGIN")
endfunction()

# A program that runs from the bundle's program folder (or <dir> inside the bundle).
function(vorel_bundle_program target)
    cmake_parse_arguments(ARG "" "DIR;FRAMEWORKS" "" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR "${VOREL_MACOS_DIR}")
    endif()
    if(NOT ARG_FRAMEWORKS)
        set(ARG_FRAMEWORKS "\$ORIGIN/../Frameworks")
    endif()
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${ARG_DIR}"
        BUILD_RPATH "${ARG_FRAMEWORKS}"
        INSTALL_RPATH "${ARG_FRAMEWORKS}")
endfunction()

# A program of its own, outside the bundle.
function(vorel_tool target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${VOREL_TOOLS_DIR}")
endfunction()
