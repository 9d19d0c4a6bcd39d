#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int status;
  // An error that escapes the app ends it with a message and status 1, never an abort.
  try {
    status = app::runApp(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "toyphone: stopped with an error: " << e.what() << "\n";
    status = 1;
  }
  std::cout.flush();
  return status;
}
