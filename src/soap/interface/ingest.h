// Ingest, external storage and system records of the sms_1 service and the
// request and response elements of their operations. Read by soapcpp2 only
// (imported by sms.h).

// TODO declare the ingest, external storage and system records and messages
// here.
