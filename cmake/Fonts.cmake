# Copies the typefaces that package.json pins, with their licences, into the assets' Font folder. Included, it
# adds the build step; that step runs this same file as a script.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  kestrune_asset_step(fonts
    WATCH "${CMAKE_CURRENT_LIST_DIR}"
    DEPENDS "${CMAKE_SOURCE_DIR}/package-lock.json"
    RUN COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}" "-DOUT=${KESTRUNE_ASSET_DIR}/Font"
                -P "${CMAKE_CURRENT_LIST_FILE}")
  return()
endif()

cmake_minimum_required(VERSION 3.25)
set(modules "${ROOT}/node_modules")

# Several presets may build at once, and `npm ci` starts by emptying node_modules.
file(LOCK "${ROOT}/.cache/fonts.lock")

file(READ "${ROOT}/package.json" manifest)
string(JSON galmuri_version GET "${manifest}" dependencies galmuri)
set(sources galmuri/dist/LICENSE.txt)
set(names Galmuri-LICENSE.txt)
foreach(size 9 11)
  list(APPEND sources "galmuri/dist/Galmuri${size}Bitmap-Regular-${galmuri_version}.ttf")
  list(APPEND names "Galmuri${size}.ttf")
endforeach()
foreach(size 10 12)
  set(package "fusion-pixel-${size}px-proportional-sc")
  # Despite its name, the "latin" file holds the whole font.
  list(APPEND sources "@fontsource/${package}/files/${package}-latin-400-normal.woff2" "@fontsource/${package}/LICENSE")
  list(APPEND names "FusionPixel${size}.woff2" "FusionPixel${size}-LICENSE.txt")
endforeach()
list(TRANSFORM sources PREPEND "${modules}/")

# The stamp tells a finished installation of these very versions from any other.
file(SHA256 "${ROOT}/package-lock.json" lock_hash)
set(stamp "${modules}/.installed-${lock_hash}")
foreach(needed IN LISTS sources stamp)
  if(NOT EXISTS "${needed}")
    execute_process(COMMAND npm ci --ignore-scripts --no-audit --no-fund --prefer-offline
                    WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE failure)
    if(failure)
      message(FATAL_ERROR "Could not fetch the fonts with `npm ci`: ${failure}")
    endif()
    file(TOUCH "${stamp}")
    break()
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUT}")
foreach(source name IN ZIP_LISTS sources names)
  file(COPY_FILE "${source}" "${OUT}/${name}" ONLY_IF_DIFFERENT)
endforeach()
