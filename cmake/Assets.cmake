# Builds the folder the programs read at run time, build/<preset>/assets: a copy of assets/ beside
# everything that is baked from art/.

set(KESTRUNE_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
set(stamp_dir "${CMAKE_BINARY_DIR}/stamps")
file(MAKE_DIRECTORY "${stamp_dir}" "${KESTRUNE_ASSET_DIR}")
add_custom_target(assets ALL)

# Adds a step to the target `assets` that runs when a file below WATCH changes, appears or disappears.
function(kestrune_asset_step name)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "" "WATCH;DEPENDS;RUN")
  list(TRANSFORM step_WATCH APPEND "/*")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${step_WATCH})
  file(CONFIGURE OUTPUT "${stamp_dir}/${name}.inputs" CONTENT "${inputs}")
  add_custom_command(
    OUTPUT "${stamp_dir}/${name}"
    ${step_RUN}
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp_dir}/${name}"
    DEPENDS ${inputs} ${step_DEPENDS} "${stamp_dir}/${name}.inputs"
    COMMENT "Assets: ${name}"
    VERBATIM)
  add_custom_target(assets_${name} DEPENDS "${stamp_dir}/${name}")
  add_dependencies(assets assets_${name})
endfunction()

# Adds a step that mirrors each folder of `source` into `destination`; further arguments are commands
# to run after that.
function(kestrune_copy_assets name source destination)
  file(GLOB folders CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*")
  list(TRANSFORM folders PREPEND "${destination}/")
  kestrune_asset_step(${name}
    WATCH "${source}"
    RUN COMMAND "${CMAKE_COMMAND}" -E rm -rf ${folders}
        COMMAND "${CMAKE_COMMAND}" -E copy_directory "${source}" "${destination}"
        ${ARGN})
endfunction()

kestrune_copy_assets(data "${CMAKE_SOURCE_DIR}/assets" "${KESTRUNE_ASSET_DIR}"
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${CMAKE_SOURCE_DIR}/assets/Text"
          "-DOUTPUT=${KESTRUNE_ASSET_DIR}/Meta/TextData.json" -P "${CMAKE_CURRENT_LIST_DIR}/MergeTexts.cmake"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${KESTRUNE_ASSET_DIR}/Text")

foreach(kind sprites sounds music)
  kestrune_asset_step(${kind}
    WATCH "${CMAKE_SOURCE_DIR}/art/${kind}"
    DEPENDS bake
    RUN COMMAND bake ${kind} --art "${CMAKE_SOURCE_DIR}/art" --out "${KESTRUNE_ASSET_DIR}")
endforeach()
