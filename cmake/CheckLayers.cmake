# Fails when a source includes a layer above its own. Layers, lowest first:
# engine/base, engine, Core, Simulation, Presentation, WorldView, GameScreen, FrontEnd.
# Core stands on nothing of the engine; Simulation only on engine/base (files, user defaults,
# log), never on drawing. Run as: cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake
set(layers Core Simulation Presentation WorldView GameScreen FrontEnd)

# check(<folder> <forbidden include prefixes...>)
set(faults "")
function(check folder)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
            foreach(prefix ${ARGN})
                string(FIND "${included}" "${prefix}" at)
                if(at EQUAL 0)
                    file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
                    list(APPEND faults "${where} includes ${included}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

set(game_layers)
foreach(layer ${layers})
    list(APPEND game_layers ${layer}/)
endforeach()
set(outside Classes/ host/ desktop/)

# engine/base (files, user defaults, log) stands on nothing else of the engine.
file(GLOB engine_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/engine/*.h)
set(engine_drawing ${engine_headers} engine/backend/)
check(engine/base ${engine_drawing} ${game_layers} ${outside})
check(engine ${game_layers} ${outside})

# Every layer may include itself and those below it, never those above.
set(above ${game_layers})
foreach(layer ${layers})
    list(REMOVE_AT above 0)
    set(forbidden ${above} host/ desktop/)
    if(layer STREQUAL "Core")
        list(APPEND forbidden engine/)
    endif()
    check(Classes/${layer} ${forbidden})
endforeach()

# Simulation runs without drawing: of the engine it may use engine/base only.
check(Classes/Simulation ${engine_drawing})

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "Layering holds")
