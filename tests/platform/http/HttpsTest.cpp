#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpTestServer.h"
#include "platform/http/MainThreadPump.h"

namespace Platform::Http {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 that signs itself: valid in form and date, trusted by nobody.
std::unique_ptr<X509, CertificateFree> SelfSignedCertificate(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

std::unique_ptr<httplib::Server> UntrustedTlsServer() {
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    const auto certificate = SelfSignedCertificate(key.get());
    // The server takes its own references to both.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(HttpsTest, UntrustedCertificateIsRefused) {
    Testing::HttpTestServer server(UntrustedTlsServer(), "https");
    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> answer;
    client.Get(server.Url("/text"), {}, [&](HttpResponse response) { answer = std::move(response); });
    ASSERT_TRUE(Testing::PumpUntil(queue, [&] { return answer.has_value(); }));

    EXPECT_EQ(answer->failure, HttpFailure::Network);
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
    EXPECT_TRUE(answer->body.empty());
    EXPECT_EQ(server.RequestsSeen(), 0) << "nothing may be sent over an unverified connection";
}

} // namespace
} // namespace Platform::Http
