// A stand-in for the kiosk player that the supervisor's tests start: it does
// what its start's mode says on the channel SELVARUNE_KIOSK_FD names.
//   kiosk_child COUNTER_FILE MODE... : the Nth start takes the Nth mode (the last one past the end)
//   beat: a heartbeat every 20 ms until killed     hang: one heartbeat, then nothing
//   fail3: exits with 3 at once                     operator: the operator's exit
//   quit7: an End the settings let through, code 7
//   refuse2: exits with 2 at once, as a player that cannot play the arbo
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

int channel = -1;

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (write(channel, text.data(), text.size()) < 0) std::_Exit(20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::getenv("SELVARUNE_KIOSK_FD") == nullptr) return 10;
  channel = std::atoi(std::getenv("SELVARUNE_KIOSK_FD"));
  int starts = 0;
  std::ifstream(argv[1]) >> starts;
  {
    std::ofstream counter(argv[1] + std::string(".new"));
    counter << starts + 1;
  }
  std::rename((argv[1] + std::string(".new")).c_str(), argv[1]);  // whole, for whoever waits for it
  const std::string mode = argv[std::min(2 + starts, argc - 1)];
  if (mode == "fail3") return 3;
  if (mode == "refuse2") return 2;
  if (mode == "operator" || mode == "quit7") {
    Say("beat");
    Say("scene ACCUEIL");
    Say(mode == "operator" ? "event exit operator" : "event exit end 7");
    return mode == "operator" ? 0 : 7;
  }
  Say("beat");
  if (mode == "hang") {
    while (true) pause();
  }
  while (true) {
    usleep(20000);
    Say("beat");
  }
}
