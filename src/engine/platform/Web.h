#pragma once

#include <memory>
#include <string>

/// The state of a request; poll `done` from a sequence.
struct WebRequest {
    bool done = false;
    std::string text;
    std::string error;  ///< Empty on success.
};

/// Web requests. Certificates and host names are always checked.
class Web {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static void Update();
};
