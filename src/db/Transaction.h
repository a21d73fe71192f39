#pragma once
// A transaction with the program's parameters: read-write, no wait,
// read committed with record versions. No wait turns a row held by another
// transaction into an immediate lock-conflict error. A read-only snapshot
// instead sees the database as it was when it started, through all its
// statements: for reading several tables that must agree with each other.

namespace Firebird {
class ITransaction;
}

namespace fb {

class Connection;

enum class Access { ReadWrite, ReadOnlySnapshot };

class Transaction {
public:
    explicit Transaction(Connection &connection, Access access = Access::ReadWrite);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Starting an active transaction does nothing.
    void start();
    void commit();
    void rollback();
    bool isActive() const { return m_handle != nullptr; }

    Connection &connection() const { return m_connection; }
    Firebird::ITransaction *handle() const { return m_handle; }
    // Forgets the handle without talking to the server (the attachment is gone).
    void abandon();

private:
    Connection &m_connection;
    Access m_access;
    Firebird::ITransaction *m_handle = nullptr;
};

// Starts the transaction; rolls it back at the end of the scope unless
// commit() was called, so a save that fails half way stores nothing.
class TransactionScope {
public:
    explicit TransactionScope(Transaction &tr);
    ~TransactionScope();
    void commit();

private:
    Transaction &m_tr;
    bool m_done = false;
};

} // namespace fb
