#pragma once

// The measured side of the console benchmarks: the benchmark program starts
// itself again as a child process (BenchConsoleHost), which runs either the
// whole console through its start routine (splash and window delays 0)
// against the host's simulator, or a bare Qt window started the same way,
// and prints what it measured as lines "bench-mark <name> [values]" on its
// standard output:
//   shown                 the window (the console's login page) is exposed
//   ready                 the login page is connected and lists the users
//   rss-idle <kB>         resident memory after settling on the first page
//   login <ms>            with --then=content: the longest stall of the GUI
//                         thread from the login's press to the end of the
//                         settle on the player page
//   rss-player <kB>       resident memory after settling on the player page
//   cpu <ns> <ns>         process CPU time and wall time of a quiet stretch
//   selected <ms>         the row of --marquee-title is listed (and, unless
//                         --no-select, current with its editor shown)
//   step-<name> ...       a step of the content walk (BenchContentWalk.h)
//   list-<name> ...       a step of the list walk (BenchListWalk.h)
//   rss-peak <kB>         the most resident memory (VmHWM) after both walks
//
// Child options (given by the host):
//   --child=console|bare  what to run
//   --then=quit|memory|cpu|content  what to do once the window is shown
//                         (and, for the console, the login page is ready):
//                         end; note the memory idle, log in and note it on
//                         the player page; log in and measure the CPU time
//                         on the player page; log in, note the memory on the
//                         player page and walk the content page (console
//                         only)
//   --seconds=N           length of the CPU stretch (default 60)
//   --settle-ms=N         quiet time before each measurement (default 3000)
//   --user=U --password=P the operator the console logs in as
//   --clips-filter=W --keys-filter=W  the words the list walk types into
//                         the title filters (default "Composition", "Key")
//   --marquee-title=T     with --then=cpu (console only): before the stretch,
//                         select the composition titled T on the content
//                         page's Clips list (BenchMarqueeRow.h) and let it
//                         settle; its title scrolls through the stretch
//   --no-select           with --marquee-title: the row is listed, not selected
// Every other argument goes to the console's command line.
namespace BenchConsoleChild {

// Runs the child when the arguments ask for one and returns its exit code;
// -1 when they do not (the program is the host).
int runIfChild(int argc, char **argv);

} // namespace BenchConsoleChild
