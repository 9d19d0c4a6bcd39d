# Game code keeps its state in objects that one engine owns: two engines side by side must not
# share a game, and a new visit must start from what it builds itself. So no folder listed here
# may hold a mutable static: a static data member, a function-local static or a namespace-scope
# variable that is not const or constexpr (const tables are fine).
#   cmake -DSOURCE_DIR=<tree> [-DFOLDERS="story;shell"] -P tests/CheckNoMutableStatics.cmake
# shell/ (the ad counts, the open ad panel) and toolkit/ (the glitter's picture cache) still hold
# some, and join the list once those move into the objects that own them.
if(NOT FOLDERS)
  set(FOLDERS story shopping workout promo)
endif()

# Lines are read one at a time, as the tree is formatted: a namespace-scope declaration starts in
# the first column, anything inside a function or a class is indented. In a line, ";" "[" "]" are
# masked as @SEMI@ @LB@ @RB@ (they are CMake's list syntax).

# The declaration's head, up to its initializer or body, without template arguments, so that the
# parentheses of a std::function<void()> do not read as a function's.
function(declaration_head line out)
  string(REGEX REPLACE "//.*$" "" line "${line}")
  string(REGEX REPLACE "[={].*$" "" line "${line}")
  string(REGEX REPLACE "@SEMI@.*$" "" line "${line}")
  foreach(pass RANGE 4)
    string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
  endforeach()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# Whether the line declares or defines a mutable static variable.
function(is_mutable_static line out)
  set(hit FALSE)
  if(line MATCHES "^[ \t]*static[ \t]")
    # A static member, a function-local or a file-scope static: a variable unless const.
    string(REGEX REPLACE "^[ \t]*static[ \t]+((inline|thread_local)[ \t]+)*" "" rest "${line}")
    if(NOT rest MATCHES "^(constexpr|const)[ \t]")
      declaration_head("${rest}" head)
      if(NOT head MATCHES "\\(" AND NOT head MATCHES "^[ \t]*$")
        set(hit TRUE)
      endif()
    endif()
  elseif(line MATCHES "^[A-Za-z_]" AND
         NOT line MATCHES "^(using|namespace|class|struct|union|enum|template|typedef|extern|friend|constexpr|const|static_assert|inline[ \t]+constexpr)[ \t:@]" AND
         NOT line MATCHES "^[A-Za-z_]+:([^:]|$)")
    # A namespace-scope declaration, or a static member's definition: a variable unless it is a
    # function's head.
    declaration_head("${line}" head)
    if(NOT head MATCHES "\\(" AND (line MATCHES "@SEMI@" OR line MATCHES "="))
      set(hit TRUE)
    endif()
  endif()
  set(${out} ${hit} PARENT_SCOPE)
endfunction()

# The reading itself, held to a few lines of each kind before it judges the tree.
set(MUTABLE
    "  static int count@SEMI@"
    "  static std::weak_ptr<Game> gameLink@SEMI@  // the running game"
    "  static std::function<void()> onDone@SEMI@"
    "  static inline int shared = 0@SEMI@"
    "  static auto table = @LB@@RB@ { return 1@SEMI@ }()@SEMI@"
    "int Game::levelId = 0@SEMI@"
    "std::vector<Game::SceneClass> Game::levelsArray@SEMI@"
    "AdCounts counts@SEMI@"
    "std::map<std::pair<double, int>, std::string> cache = {")
set(FINE
    "  static constexpr int kFrames = 30@SEMI@"
    "  static const engine::FieldTable<Game> table = {"
    "  static void music_fnc(engine::Context& ctx)@SEMI@"
    "  static std::shared_ptr<Level> make(const std::function<void()>& f)@SEMI@"
    "  static std::vector<std::string> names()@SEMI@"
    "const std::vector<std::string> kEffects = {\"Click_snd\","
    "constexpr double kSlack = 1e-9@SEMI@"
    "void Game::endVisit() {"
    "std::vector<Game::SceneClass> sceneClasses() {"
    "using orvane::Snd@SEMI@"
    "template <class T>"
    "namespace story {"
    "class Level@SEMI@"
    "  int count = 0@SEMI@"
    "  return static_cast<int>(x)@SEMI@")
foreach(sample IN LISTS MUTABLE)
  is_mutable_static("${sample}" hit)
  if(NOT hit)
    message(FATAL_ERROR "the check misses a mutable static: ${sample}")
  endif()
endforeach()
foreach(sample IN LISTS FINE)
  is_mutable_static("${sample}" hit)
  if(hit)
    message(FATAL_ERROR "the check takes for a mutable static: ${sample}")
  endif()
endforeach()

set(FOUND "")
foreach(dir ${FOLDERS})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(f ${files})
    file(READ ${f} text)
    string(REPLACE ";" "@SEMI@" text "${text}")
    string(REPLACE "[" "@LB@" text "${text}")
    string(REPLACE "]" "@RB@" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      is_mutable_static("${line}" hit)
      if(hit)
        string(STRIP "${line}" shown)
        list(APPEND FOUND "${rel}:${n}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(FOUND)
  string(REPLACE ";" "\n  " listed "${FOUND}")
  string(REPLACE "@SEMI@" ";" listed "${listed}")
  string(REPLACE "@LB@" "[" listed "${listed}")
  string(REPLACE "@RB@" "]" listed "${listed}")
  message(FATAL_ERROR "mutable statics in game code; keep such state in an object that the game "
                      "or its registration owns, or make it const:\n  ${listed}")
endif()
