// The hourglass pointer over every window of the program: shown by pokazKlepsydre() until
// its ukryjKlepsydre() (pairs nest). Without a window system (a command-line run, a test's
// child process) there is no pointer and nothing happens.
#pragma once

namespace tavrel {

void pokazKlepsydre();
void ukryjKlepsydre();

}  // namespace tavrel
