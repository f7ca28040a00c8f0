/*
 * Exercises engine::WebRequest and engine::BundleDownload over real sockets on the loopback
 * address. A request's exchange runs apart from the main thread's view of it, so a typical test
 * starts a request, steps the engine or blocks until IsDone, and only then reads the response,
 * error or bundle. Plain files come from a folder served over HTTP, while special answers come
 * from servers a test runs on a thread of its own. The bundle tests reuse the same fixture and add
 * the on-disk cache, keyed by content hash.
 */
#include "engine/WebRequest.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#include "engine/BundleDownload.h"
#include "engine/File.h"
#include "support/EngineTest.h"
#include "support/FolderHttpServer.h"
#include "support/StepUntil.h"

namespace {

// Each test gets a fresh temporary folder and a server for it, so files put there and request
// counts do not leak between tests.
class WebRequestTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_site = std::make_unique<testsupport::TempDir>();
    m_server = std::make_unique<testsupport::FolderHttpServer>(m_site->path());
  }
  // The ASSERT ends only this helper: after a failed write the test is marked as failed but its
  // body goes on.
  void Put(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(m_site->File(rel), bytes));
  }
  // Steps the engine's frames until the main-thread view of `w` reports done. The outcome is
  // returned, not asserted, so that a caller can first stop its own server and join its thread.
  bool Finish(const std::shared_ptr<engine::Waitable>& w) {
    return testsupport::StepUntil(*m_engine, [&] { return w->IsDone(); });
  }
  // Declared before the server so that it is destroyed after it: the folder must outlive the
  // server reading from it.
  std::unique_ptr<testsupport::TempDir> m_site;
  std::unique_ptr<testsupport::FolderHttpServer> m_server;
};

TEST_F(WebRequestTest, GetCompletesOnTheMainThreadInAFrameStep) {
  Put("a/file.bin", std::string(100000, 'x'));
  std::thread::id calledOn;
  auto req = engine::WebRequest::Get(m_server->Url("a/file.bin"), [&](engine::WebRequest&) {
    calledOn = std::this_thread::get_id();
  });
  req->WaitBlocking();  // the worker is done, yet nothing is seen before a frame
  ASSERT_TRUE(req->IsDone());
  // The callback has already run inside WaitBlocking, and on the waiting thread rather than on the
  // worker.
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  EXPECT_TRUE(req->error().empty()) << req->error();
  EXPECT_EQ(req->response().status, 200);
  EXPECT_EQ(req->response().body, std::string(100000, 'x'));
  EXPECT_EQ(req->downloadedBytes(), 100000u);
  EXPECT_FLOAT_EQ(req->progress(), 1.0f);

  bool called = false;
  auto second = engine::WebRequest::Get(m_server->Url("a/file.bin"), [&](engine::WebRequest&) { called = true; });
  // Holds however fast the worker is, because no frame has been stepped since Get.
  EXPECT_FALSE(second->IsDone());
  ASSERT_TRUE(Finish(second));
  EXPECT_TRUE(called);
}

TEST_F(WebRequestTest, FailuresCarryTheirReason) {
  struct Case {
    std::string url;
    const char* reason;
  };
  // The first case gets an answer and the second finds no listener. The other three are refused
  // for the address itself: a scheme other than http, a user and password before the host, and a
  // port above 65535.
  const Case cases[] = {
      {m_server->Url("missing"), "404"},
      {"http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/x", "Cannot connect"},
      {"ftp://127.0.0.1/x", "Invalid address"},
      {"http://user:pw@127.0.0.1/x", "Invalid address"},
      {"http://127.0.0.1:99999/x", "Invalid address"},
  };
  for (const auto& c : cases) {
    auto req = engine::WebRequest::Get(c.url);
    ASSERT_TRUE(Finish(req)) << c.url;
    // Looks for a part of the message, so the wording around the reason is free to change.
    EXPECT_NE(req->error().find(c.reason), std::string::npos) << c.url << ": " << req->error();
    EXPECT_FALSE(req->succeeded());
  }
  // FailPath takes the path with its leading slash, while Url is given the same path without it.
  m_server->FailPath("/boom", 503);
  auto req = engine::WebRequest::Get(m_server->Url("boom"));
  ASSERT_TRUE(Finish(req));
  EXPECT_EQ(req->response().status, 503);
  EXPECT_NE(req->error().find("503"), std::string::npos);
}

TEST_F(WebRequestTest, PostSendsHeadersAndBody) {
  httplib::Server echo;
  echo.Post("/login", [](const httplib::Request& r, httplib::Response& res) {
    // Joins the custom header, the content type and the body with bars, so one comparison of the
    // answer covers everything that was sent.
    res.set_content(r.get_header_value("X-Key") + "|" + r.get_header_value("Content-Type") + "|" + r.body, "text/plain");
  });
  std::thread t;
  int port = testsupport::ListenOnLoopback(echo, t, "echo");
  engine::HttpRequest r;
  r.method = "POST";
  r.url = "http://127.0.0.1:" + std::to_string(port) + "/login";
  r.headers = {{"X-Key", "k1"}};
  r.body = R"({"Id":"7"})";
  r.contentType = "application/json";
  auto req = engine::WebRequest::Send(r);
  // Kept in a variable because a failed ASSERT returns at once, and destroying a std::thread that
  // is still joinable ends the whole process. The server is stopped and joined first, then the
  // result is asserted.
  bool done = Finish(req);
  echo.stop();
  t.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(req->response().body, R"(k1|application/json|{"Id":"7"})");
  // Asked for in lower case on purpose: header names match without regard to case.
  EXPECT_EQ(req->response().GetHeader("content-type"), "text/plain");
}

TEST_F(WebRequestTest, WithTheInlineKnobTheExchangeEndsInSendAndCompletesInTheNextFrame) {
  // Has to be set before Get, since it decides whether the exchange runs within that call.
  engine::WebRequest::GetKnobs().runInline = true;
  Put("file", "body");
  // A counter rather than a flag, so that a completion delivered twice would show.
  int calls = 0;
  auto req = engine::WebRequest::Get(m_server->Url("file"), [&](engine::WebRequest&) { ++calls; });
  // With a wait of zero this is true only if the exchange has already ended.
  EXPECT_TRUE(req->WaitUntilFinished(std::chrono::milliseconds(0)));  // over already
  EXPECT_FALSE(req->IsDone());  // the main-thread view changes in a frame
  Step();
  EXPECT_TRUE(req->IsDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(req->response().body, "body");
}

TEST_F(WebRequestTest, CompletionAfterTheEngineIsGoneIsDropped) {
  // The delay keeps the answer outstanding while the engine is destroyed below.
  m_server->SetDelayMilliseconds(100);
  Put("slow", "z");
  bool called = false;
  auto req = engine::WebRequest::Get(m_server->Url("slow"), [&](engine::WebRequest&) { called = true; });
  m_engine.reset();  // the request finishes on its worker later
  // Waits for the exchange itself, which needs no frame and so works with no engine alive.
  ASSERT_TRUE(req->WaitUntilFinished(std::chrono::seconds(5)));
  EXPECT_FALSE(called);
  // A new engine steps a frame to show that the late completion was dropped, not left in a queue
  // for the next engine to deliver.
  m_engine = std::make_unique<engine::Engine>(MakeSettings());
  Step();
  EXPECT_FALSE(called);
}

// Answers in every framing a server may use are read whole, a compressed one
// is inflated, and a broken one ends the request with an error.
TEST_F(WebRequestTest, AnswersOfEveryFramingAreReadWholeAndBrokenOnesFail) {
  const std::string text(50000, 'z');
  httplib::Server framed;
  framed.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      // Offsets 0, 7000 and 14000 each send one piece, of 'a', 'b' and 'c' in turn; at 21000 the
      // body is ended.
      if (offset >= 3 * 7000) {
        sink.done();
        return true;
      }
      std::string piece(7000, static_cast<char>('a' + offset / 7000));
      sink.write(piece.data(), piece.size());
      return true;
    });
  });
  framed.Get("/text", [&](const httplib::Request&, httplib::Response& res) { res.set_content(text, "text/plain"); });
  std::thread t;
  const int port = testsupport::ListenOnLoopback(framed, t, "framed");
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  auto chunked = engine::WebRequest::Get(base + "/chunked");
  engine::HttpRequest gz;
  gz.url = base + "/text";
  gz.headers = {{"Accept-Encoding", "gzip"}};
  auto zipped = engine::WebRequest::Send(gz);
  // If the first wait fails the second is skipped, and `done` is false either way.
  bool done = Finish(chunked) && Finish(zipped);
  framed.stop();
  t.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(chunked->response().body, std::string(7000, 'a') + std::string(7000, 'b') + std::string(7000, 'c'))
      << chunked->error();
  // The header still says gzip although the body has been inflated, so it must not be taken as a
  // sign that the body needs decoding.
  EXPECT_EQ(zipped->response().GetHeader("Content-Encoding"), "gzip");
  EXPECT_EQ(zipped->response().body, text) << zipped->error();

  // Canned answers from a bare socket, one connection each.
  struct Case {
    const char* answer;
    bool succeeds;
    int status;
    const char* body;
  };
  // The first answer states no length, so its body runs until the connection closes. In the second
  // the interim 100 is skipped and the 201 counts. In the third "ZZ" is no hexadecimal chunk size,
  // and the "hello" already received is not handed out: failed reads leave status 0 and an empty
  // body.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nup to the end", true, 200, "up to the end"},
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok", true, 201, "ok"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\nZZ\r\n", false, 0, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: twelve\r\n\r\nok", false, 0, ""},
      {"garbage\r\n\r\n", false, 0, ""},
      {"HTTP/1.1 042 Odd\r\nContent-Length: 2\r\n\r\nok", false, 0, ""},  // no status class
      // An interim answer the library takes for a final one (of HTTP/1.0).
      {"HTTP/*.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", false, 0, ""},
  };
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  // Zeroed, so the port is 0 and the system picks a free one; getsockname below reads back which.
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  // Listening starts before the server thread does, so an early connection waits in the backlog
  // instead of being refused.
  ASSERT_EQ(::listen(listener, 8), 0);
  socklen_t len = sizeof at;
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &len), 0);
  std::string firstRequest;
  // Answers connections strictly in the order of `cases`, one each. The loop below must therefore
  // make exactly one connection per case, or answers and expectations would drift apart.
  std::thread server([&] {
    for (const Case& c : cases) {
      const int fd = ::accept(listener, nullptr, nullptr);
      if (fd < 0) return;
      std::string request;
      char piece[4096];
      // Reads up to the blank line that ends the request headers. Closing a socket with unread
      // input can reset the connection, and the client could then lose the answer.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, piece, sizeof piece, 0);
        if (n <= 0) break;
        request.append(piece, static_cast<size_t>(n));
      }
      if (firstRequest.empty()) firstRequest = request;
      ::send(fd, c.answer, std::strlen(c.answer), MSG_NOSIGNAL);
      ::close(fd);
    }
  });
  const std::string bare = "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/x";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    auto req = engine::WebRequest::Get(bare);
    ASSERT_TRUE(Finish(req));
    EXPECT_EQ(req->succeeded(), c.succeeds) << req->error();
    EXPECT_EQ(req->response().status, c.status);
    EXPECT_EQ(req->response().body, c.body);
    if (!c.succeeds) {
      EXPECT_NE(req->error().find("Failed to read"), std::string::npos) << req->error();
    }
  }
  // Joined before `firstRequest` is read, since the server thread writes it.
  server.join();
  ::close(listener);
  EXPECT_NE(firstRequest.find("GET /x HTTP/1.1\r\n"), std::string::npos) << firstRequest;
  EXPECT_NE(firstRequest.find("Host: 127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "\r\n"), std::string::npos);
}

TEST_F(WebRequestTest, TransportFailuresNameTheirSocketError) {
  httplib::Server slow;
  slow.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    // Longer than the 0.2 second read timeout of its case, so the client gives up first.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    res.set_content("late", "text/plain");
  });
  // Headers, then the connection ends before the body.
  slow.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
    // Promises 64 bytes, then the provider fails without writing any.
    res.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
  });
  std::thread t;
  int port = testsupport::ListenOnLoopback(slow, t, "slow");
  std::string base = "http://127.0.0.1:" + std::to_string(port);

  struct Case {
    std::string url;
    float readTimeout;
    engine::SocketError expected;
  };
  // A socket error is set only when the transport fails. The 404 and the refused scheme are
  // failures too, but report Success here and explain themselves through error().
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/x", 5, engine::SocketError::ConnectionRefused},
      {base + "/slow", 0.2f, engine::SocketError::TimedOut},
      {base + "/cut", 5, engine::SocketError::ConnectionReset},
      {m_server->Url("missing"), 5, engine::SocketError::Success},  // an answer, if a 404
      {"ftp://127.0.0.1/x", 5, engine::SocketError::Success},       // not a socket failure
  };
  for (const Case& c : cases) {
    engine::HttpRequest r;
    r.url = c.url;
    r.readTimeoutSeconds = c.readTimeout;
    auto req = engine::WebRequest::Send(r);
    ASSERT_TRUE(Finish(req)) << c.url;
    EXPECT_EQ(req->socketError(), c.expected) << c.url << ": " << req->error();
    EXPECT_FALSE(req->succeeded()) << c.url;
  }
  slow.stop();
  t.join();
}

TEST_F(WebRequestTest, ARequestAbortedBeforeAWorkerTookItIsNeverSent) {
  httplib::Server server;
  std::promise<void> release;
  // Shared, because many handlers wait on the same release and a plain future can be read only
  // once.
  std::shared_future<void> released = release.get_future().share();
  // Atomic because the handler runs on the server's threads.
  std::atomic<int> posts{0};
  server.Get("/hold", [released](const httplib::Request&, httplib::Response& res) {
    released.wait();
    res.set_content("held", "text/plain");
  });
  server.Post("/order", [&](const httplib::Request&, httplib::Response& res) {
    ++posts;
    res.set_content("ok", "text/plain");
  });
  std::thread t;
  int port = testsupport::ListenOnLoopback(server, t, "hold");
  std::string base = "http://127.0.0.1:" + std::to_string(port);
  // More held requests than there are workers: the next one waits in the queue.
  std::vector<std::shared_ptr<engine::WebRequest>> held;
  for (int i = 0; i < 16; ++i) held.push_back(engine::WebRequest::Get(base + "/hold"));
  auto order = engine::WebRequest::Post(base + "/order", "{}", "application/json");
  // Has to come before the release: while the held requests occupy the workers, this one is still
  // queued and can be dropped without being sent.
  order->Abort();
  release.set_value();
  // An aborted request still completes, with an error, so waiting for it returns.
  order->WaitBlocking();
  for (auto& h : held) h->WaitBlocking();
  server.stop();
  t.join();
  EXPECT_EQ(order->error(), "Request aborted");
  EXPECT_EQ(posts.load(), 0);
  // The last of the held requests still succeeds, so the abort touched only its own request.
  EXPECT_TRUE(held.back()->succeeded()) << held.back()->error();
}

// A self-signed certificate for `san` ("IP:127.0.0.1", "DNS:other.example"),
// written with its key as PEM files.
struct TestCertificate {
  std::string certFile;
  std::string keyFile;
};

// Builds an EC key and a certificate signed with that same key, and writes both to `dir` under
// `name`. The file names must differ between calls, or a later pair overwrites an earlier one.
TestCertificate MakeCertificate(const testsupport::TempDir& dir, const std::string& name, const std::string& san) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a minute ago until an hour from now, so the start time cannot still lie ahead when
  // the handshake checks it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* subject = X509_get_subject_name(cert);
  // The common name matches no host used here, which leaves the alternative name to decide the
  // host check.
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  X509_set_issuer_name(cert, subject);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // Subject and issuer are the same certificate, as it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, san}, std::pair{NID_basic_constraints, std::string("CA:TRUE")}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    // Adds a copy, so the extension is still owned here and must be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers every field and extension set above.
  X509_sign(cert, key, EVP_sha256());
  TestCertificate out{dir.File(name + ".crt"), dir.File(name + ".key")};
  FILE* f = std::fopen(out.certFile.c_str(), "w");
  PEM_write_X509(f, cert);
  std::fclose(f);
  f = std::fopen(out.keyFile.c_str(), "w");
  // No cipher is given, so the key is written unencrypted and the server can load it without a
  // passphrase.
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

TEST_F(WebRequestTest, HttpsChecksTheCertificateChainAndTheHostName) {
  testsupport::TempDir dir;
  enum class Trust { System, CaFile, Environment };  // its certificate as the CA file, or in SSL_CERT_FILE
  struct Case {
    std::string san;
    Trust trust;
    bool succeeds;
  };
  const Case cases[] = {
      {"IP:127.0.0.1", Trust::CaFile, true},
      {"IP:127.0.0.1", Trust::Environment, true},
      {"IP:127.0.0.1", Trust::System, false},        // not signed by anyone the system trusts
      {"DNS:other.example", Trust::CaFile, false},   // trusted, but for another host
      {"DNS:other.example", Trust::Environment, false},
  };
  // Gives each case its own files, c0 to c4, so no case can pick up the certificate of another.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san + " trusted by " + std::to_string(static_cast<int>(c.trust)));
    TestCertificate tc = MakeCertificate(dir, "c" + std::to_string(n++), c.san);
    httplib::SSLServer tls(tc.certFile.c_str(), tc.keyFile.c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Post("/api/auth/login", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, "application/json");
    });
    std::thread t;
    int port = testsupport::ListenOnLoopback(tls, t, "tls");
    engine::HttpRequest r;
    r.method = "POST";
    r.url = "https://127.0.0.1:" + std::to_string(port) + "/api/auth/login";
    r.body = "{}";
    if (c.trust == Trust::CaFile) r.caCertFile = tc.certFile;
    // Set just for the Send call and cleared right after it, so the System case that follows does
    // not inherit this trust.
    if (c.trust == Trust::Environment) ::setenv("SSL_CERT_FILE", tc.certFile.c_str(), 1);
    auto req = engine::WebRequest::Send(r);
    ::unsetenv("SSL_CERT_FILE");
    bool done = Finish(req);
    tls.stop();
    t.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(req->succeeded(), c.succeeds) << req->error();
    if (c.succeeds) {
      EXPECT_EQ(req->response().body, "{}");
    }
    // Holds for the refused certificates as well: the connection worked, so the failure is not
    // reported as a socket error.
    EXPECT_EQ(req->socketError(), engine::SocketError::Success);
  }
}

class BundleDownloadTest : public WebRequestTest {
 protected:
  // Returns the bytes of a bundle holding one text asset; different content gives a different
  // bundle.
  std::string Bundle(const std::string& content) {
    engine::AssetBundleWriter w;
    w.Add(engine::AssetKind::Text, "Assets/ResourceData/x.bytes", content);
    return w.ToBytes();
  }
};

TEST_F(BundleDownloadTest, VerifiedDownloadIsCachedByHashAndServedFromTheCacheNextTime) {
  std::string bytes = Bundle("one");
  Put("b.pack", bytes);
  // Taken over the whole file. The same hash verifies the download and names its file in the cache
  // folder.
  auto hash = engine::Hash128::Compute(bytes);
  auto d = engine::BundleDownload::LoadFromCacheOrDownload(m_server->Url("b.pack"), hash, bytes.size());
  EXPECT_FALSE(d->IsDone());
  ASSERT_TRUE(Finish(d));
  EXPECT_TRUE(d->error().empty()) << d->error();
  ASSERT_NE(d->assetBundle(), nullptr);
  EXPECT_EQ(d->bytesDownloaded(), bytes.size());
  EXPECT_TRUE(engine::File::Exists(engine::File::Combine(engine::BundleCache::Folder(), hash.ToString())));
  d->Dispose();

  // Cleared so that the zero below counts only the second load.
  m_server->ResetCounts();
  auto again = engine::BundleDownload::LoadFromCacheOrDownload(m_server->Url("b.pack"), hash, bytes.size());
  // Done without a single frame step: a cache hit completes within the call.
  EXPECT_TRUE(again->IsDone());
  EXPECT_TRUE(again->servedFromCache());
  EXPECT_NE(again->assetBundle(), nullptr);
  EXPECT_EQ(m_server->TotalRequests(), 0);
}

TEST_F(BundleDownloadTest, MismatchedOrDamagedBytesAreNeverUsed) {
  std::string bytes = Bundle("two");
  auto hash = engine::Hash128::Compute(bytes);
  std::string corrupted = bytes;
  // Changes one byte and keeps the length, so only the hash can tell the difference.
  corrupted[corrupted.size() - 1] = '!';
  Put("corrupt.pack", corrupted);
  auto d = engine::BundleDownload::LoadFromCacheOrDownload(m_server->Url("corrupt.pack"), hash, 0);
  ASSERT_TRUE(Finish(d));
  EXPECT_NE(d->error().find("hash mismatch"), std::string::npos) << d->error();
  EXPECT_EQ(d->assetBundle(), nullptr);
  EXPECT_FALSE(engine::BundleCache::IsCached(hash));

  Put("good.pack", bytes);
  // These bytes do match the hash, so an expected size that is one too large is the only thing
  // left to refuse them.
  auto sized = engine::BundleDownload::LoadFromCacheOrDownload(m_server->Url("good.pack"), hash, bytes.size() + 1);
  ASSERT_TRUE(Finish(sized));
  EXPECT_NE(sized->error().find("size mismatch"), std::string::npos);
  // An answer larger than the size expected is refused as it comes, not kept
  // whole to be checked (a bundle of no stated size, above, keeps the default cap).
  auto larger = engine::BundleDownload::LoadFromCacheOrDownload(m_server->Url("good.pack"), hash, bytes.size() - 1);
  ASSERT_TRUE(Finish(larger));
  EXPECT_EQ(larger->error(), "Response body too large");
  EXPECT_EQ(larger->bytesDownloaded(), 0u);

  // A cache file damaged on the device is dropped and fetched again.
  ASSERT_TRUE(engine::BundleCache::Store(hash, "garbage"));
  m_server->ResetCounts();
  auto refetch = engine::BundleDownload::LoadFromCacheOrDownload(m_server->Url("good.pack"), hash, bytes.size());
  ASSERT_TRUE(Finish(refetch));
  EXPECT_FALSE(refetch->servedFromCache());
  EXPECT_TRUE(refetch->error().empty());
  // Exactly one fetch: the damaged entry neither satisfied the load nor caused repeated downloads.
  EXPECT_EQ(m_server->RequestCount("/good.pack"), 1);
}

}  // namespace
