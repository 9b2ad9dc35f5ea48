# Build helpers: one object library per folder, one game library over all of them,
# one test program per test file.

# An object library made of every .cpp in the calling folder (header-only folders
# become interface libraries until their first source arrives).
function(brindle_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set_property(GLOBAL APPEND PROPERTY BRINDLE_FOLDER_TARGETS ${name})
endfunction()

# The game folders call each other freely, so they link as one static library.
function(brindle_game_library)
  get_property(folders GLOBAL PROPERTY BRINDLE_FOLDER_TARGETS)
  set(objects)
  foreach(folder IN LISTS folders)
    get_target_property(type ${folder} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND objects $<TARGET_OBJECTS:${folder}>)
    endif()
  endforeach()
  add_library(game STATIC ${objects} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(game PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(game PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,engine>")
endfunction()

# A test program for one test file, linked with the game, the test support and GoogleTest.
function(brindle_test file)
  get_filename_component(stem ${file} NAME_WE)
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(folder ${dir} NAME)
  set(target test_${folder}_${stem})
  add_executable(${target} ${file})
  brindle_link(${target})
  target_link_libraries(${target} PRIVATE testsupport GTest::gtest_main GTest::gmock)
  # The window's smoke tests drive a real window with real time: they run alone, so a loaded
  # machine cannot starve their frames.
  set(serial FALSE)
  if(stem MATCHES "Smoke_test$")
    set(serial TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "BRINDLE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                  RUN_SERIAL ${serial})
endfunction()

# Links a program with the whole game and engine: self-registering tables (fields,
# handlers) live in objects that nothing names, so no member of the archives is dropped.
function(brindle_link target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>"
                        "$<LINK_LIBRARY:WHOLE_ARCHIVE,engine>")
endfunction()
