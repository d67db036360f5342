// Status, session, player and monitoring records of the sms_1 service and the
// request and response elements of their operations. Read by soapcpp2 only
// (imported by sms.h).

// TODO declare the status, player and monitoring records and messages here.

// The version of the service's interface.
class ns1__ApiVersion
{
public:
    unsigned int Major 1;
    unsigned int Minor 1;
    struct soap *soap;
};

// Messages of the session and version operations.

class _ns1__GetVersion
{
public:
    struct soap *soap;
};

class _ns1__GetVersionResponse
{
public:
    unsigned int GetVersionResult 1;
    ns1__ApiVersion *apiVersion 1;
    struct soap *soap;
};

class _ns1__Login
{
public:
    std::string userName 1;
    std::string password 1;
    std::string sessionInfo 1;
    struct soap *soap;
};

class _ns1__LoginResponse
{
public:
    unsigned int LoginResult 1;
    struct soap *soap;
};

class _ns1__Logout
{
public:
    struct soap *soap;
};

class _ns1__LogoutResponse
{
public:
    unsigned int LogoutResult 1;
    struct soap *soap;
};
