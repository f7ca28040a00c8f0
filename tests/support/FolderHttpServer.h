#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) that serves the files of a
// folder: the stand-in patch server of the tests, usable for any static files.
//
//   testsupport::FolderHttpServer server(dir);        // listening once made
//   server.Url("AssetBundles/Android/VersionInfo.xml")  // "http://127.0.0.1:PORT/AssetBundles/..."
//
// GET of "/<relative path>" answers the file's bytes (200) or 404; paths that
// would leave the folder ("..", "\", NUL, empty parts) answer 404 as well. Every
// request is counted per path, so a test can show what was (not) fetched.
// Knobs: `FailPath(path, status)` answers a status instead of the file;
// `SetDelay(ms)` holds every answer back (bounded, for progress tests);
// `InjectFault(path, fault, times)` misbehaves on the next requests of a path:
// a reply cut off half-way (Cut), no answer for a while (Hold, bounded, then
// the connection closes), or other bytes than the file's (Replace).
// Stop() (or the destructor) closes the port: later connections are refused.
// Given a certificate and its key (TlsFiles), it serves https instead.

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testsupport {

// A server's certificate and private key, PEM files; empty: plain http.
struct TlsFiles {
  std::string certFile;
  std::string keyFile;
  bool empty() const { return certFile.empty(); }
};

class FolderHttpServer {
 public:
  explicit FolderHttpServer(std::string folder, TlsFiles tls = {});
  ~FolderHttpServer();
  FolderHttpServer(const FolderHttpServer&) = delete;
  FolderHttpServer& operator=(const FolderHttpServer&) = delete;

  int port() const { return m_port; }
  // "http://127.0.0.1:<port>" (https with TLS) + "/" + relative path (without a leading "/").
  std::string Url(const std::string& relative = "") const;
  const std::string& folder() const { return m_folder; }

  // Requests seen for a path ("/a/b"), and in total.
  int RequestCount(const std::string& path) const;
  int TotalRequests() const;
  void ResetCounts();

  void FailPath(const std::string& path, int status);
  struct Fault {
    enum class Kind { Cut, Hold, Replace };
    Kind kind = Kind::Cut;
    std::string bytes;    // Replace: the body sent instead
    int milliseconds = 0; // Hold: how long nothing is answered (at most 10 s)
  };
  // The next `times` requests of `path` ("/a/b") get the fault; then the file again.
  void InjectFault(const std::string& path, Fault fault, int times = 1);
  void ClearFailures();
  void SetDelayMilliseconds(int ms) { m_delayMs = ms; }

  void Stop();

 private:
  std::string m_folder;
  bool m_tls = false;
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
  mutable std::mutex m_mutex;
  std::map<std::string, int> m_counts;
  std::map<std::string, int> m_failures;
  std::map<std::string, std::pair<Fault, int>> m_faults;
  std::condition_variable m_stopped;
  bool m_stopping = false;
  std::atomic<int> m_delayMs{0};
};

// Binds `server` to an ephemeral port on 127.0.0.1 and runs it on `thread`;
// returns the port once the server runs (a stop before that would be lost).
// A connection is kept open after an answer only for a request that follows at
// once, so that a stop does not wait out the idle connections clients keep.
// Throws when nothing can be bound; `who` names the server in the message.
int ListenOnLoopback(httplib::Server& server, std::thread& thread, const char* who);

// A plain server, or with TLS files an https one; throws when the files do not
// load. `who` names the server in the message.
std::unique_ptr<httplib::Server> MakeServer(const TlsFiles& tls, const char* who);

// A port on 127.0.0.1 with nothing listening (bound, then closed): connections
// to it are refused.
int UnusedLoopbackPort();

}  // namespace testsupport
