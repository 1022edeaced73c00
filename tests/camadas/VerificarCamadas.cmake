# Every #include "pasta/..." of a source folder points to its own layer or to one below it, so the
# layers stay a stack even where header-only templates never reach the linker.
#   cmake -DRAIZ=<source dir> -P VerificarCamadas.cmake
# The order, bottom to top; app/ may use every layer, the command-line tool none of the window's.
set(camadas util tables base check model calc store fachada delivery import services reports ui)

set(falhas "")
list(LENGTH camadas quantidade)
math(EXPR ultima "${quantidade} - 1")
foreach(indice RANGE ${ultima})
  list(GET camadas ${indice} camada)
  file(GLOB_RECURSE fontes "${RAIZ}/src/${camada}/*.h" "${RAIZ}/src/${camada}/*.cpp")
  foreach(fonte IN LISTS fontes)
    file(STRINGS "${fonte}" linhas REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(linha IN LISTS linhas)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*" "\\1" alvo "${linha}")
      list(FIND camadas "${alvo}" indiceAlvo)
      if(indiceAlvo GREATER indice OR indiceAlvo EQUAL -1)
        file(RELATIVE_PATH relativo "${RAIZ}" "${fonte}")
        list(APPEND falhas "${relativo}: ${linha} (${camada} não pode usar ${alvo})")
      endif()
    endforeach()
  endforeach()
endforeach()

# The command-line tool links the domain (and, for its printouts, the reports), never the window.
file(GLOB_RECURSE fontes "${RAIZ}/app/zorb/*.h" "${RAIZ}/app/zorb/*.cpp")
foreach(fonte IN LISTS fontes)
  file(STRINGS "${fonte}" linhas REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](ui/|QtWidgets|QWidget|QApplication)")
  foreach(linha IN LISTS linhas)
    file(RELATIVE_PATH relativo "${RAIZ}" "${fonte}")
    list(APPEND falhas "${relativo}: ${linha} (a ferramenta de linha de comando não usa a janela)")
  endforeach()
endforeach()

if(falhas)
  list(JOIN falhas "\n" texto)
  message(FATAL_ERROR "Inclusões contra a ordem das camadas:\n${texto}")
endif()
message(STATUS "Camadas em ordem.")
