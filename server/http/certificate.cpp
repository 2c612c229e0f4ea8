/*
 * Makes a P-256 key and a certificate signed with that same key, and writes both as PEM files
 * unless they are already there. OpenSSL's objects are held by owning pointers, and a step that
 * fails throws, so nothing is written until key and certificate are complete in memory.
 */
#include "server/http/certificate.h"

#include <memory>
#include <random>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/files.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr long kDay = 24 * 60 * 60;
constexpr long kLifetime = 3650 * kDay;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

std::string namesOf(const std::string& host) {
  // Null when the host is not an IP address. Clients look for an address among the IP entries and
  // for a name among the DNS ones, so "::1" must become "IP:::1" and "localhost" "DNS:localhost".
  const Owned<ASN1_OCTET_STRING> address(a2i_IPADDRESS(host.c_str()), ASN1_OCTET_STRING_free);
  return fmt::format("DNS:localhost,IP:127.0.0.1,IP:::1,{}:{}", address ? "IP" : "DNS", host);
}

void addExtension(X509* certificate, int kind, const std::string& value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()),
                                        X509_EXTENSION_free);
  check(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> certify(EVP_PKEY* key, const std::string& host) {
  Owned<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  check(certificate && X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key));
  // A serial number must be positive. The sum is made in 64 bits, so 0 becomes 1 and 4294967295
  // becomes 4294967296 instead of wrapping to 0.
  check(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::random_device()() + 1ULL));
  // A day back, so that a client whose clock is somewhat slow does not find it not yet valid.
  check(X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay));
  check(X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime));

  constexpr unsigned char kCommonName[] = "Bramblix server";
  X509_NAME* name = X509_get_subject_name(certificate);
  check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, kCommonName, -1, -1, 0));
  // Issuer and subject are the same name, as self-signed certificates have it.
  check(X509_set_issuer_name(certificate, name));
  addExtension(certificate, NID_subject_alt_name, namesOf(host));
  addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // Last, because the signature covers all that was set above.
  check(X509_sign(certificate, key, EVP_sha256()));
  return owned;
}

void writePem(const fs::path& file, base::Readers readers, const auto& writeTo) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  check(memory && writeTo(memory.get()));
  char* text = nullptr;
  // `text` points into the BIO's own memory, so it must be used before `memory` goes.
  const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
  if (!base::writeFile(file, {text, size}, readers)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

CertificateFiles selfSignedCertificate(const fs::path& folder, const std::string& host) {
  CertificateFiles files{.certificate = folder / "cert.pem", .privateKey = folder / "key.pem"};
  // An existing pair is returned unread, so `host` matters only when a new one is made.
  if (fs::exists(files.certificate) && fs::exists(files.privateKey)) return files;

  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  check(key != nullptr);
  const auto certificate = certify(key.get(), host);
  // So that a crash in between cannot leave a certificate beside another's key.
  fs::remove(files.certificate);
  writePem(files.privateKey, base::Readers::OwnerOnly,
           [&](BIO* to) { return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  writePem(files.certificate, base::Readers::Anyone,
           [&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); });
  return files;
}

}  // namespace server
