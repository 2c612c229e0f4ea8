#pragma once

#include <filesystem>
#include <string>

namespace server {

struct CertificateFiles {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

// cert.pem and key.pem in `folder`, made when they are missing: self-signed, for this machine and for `host`.
CertificateFiles selfSignedCertificate(const std::filesystem::path& folder, const std::string& host);

}  // namespace server
