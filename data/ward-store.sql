-- The ward's store of patients on PostgreSQL: one patient list and one journal for every
-- workstation of an intensive-care unit. Run once, as the database's owner, in the database
-- made for it (see the README, "The ward's store"):
--     psql --set ON_ERROR_STOP=1 -d icu -f /usr/share/icu-desktop/ward-store.sql
-- The tables and columns are those of the SQLite store of the same version; times are
-- timestamptz. Who wrote a row and when is filled in by the server (session_user, now()),
-- whatever a client sends. Doctors (icu_doctor) read, enter and edit patients, add values,
-- append journal entries and mark one erroneous once, with a reason; administrators
-- (icu_admin) may also erase a patient. An entry is never changed but for its mark, nor
-- deleted but with its patient, whoever tries: the triggers hold for every role.

BEGIN;

-- The group roles are the cluster's: made when missing, kept when another ward's database has
-- made them already.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'icu_doctor') THEN
        CREATE ROLE icu_doctor NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'icu_admin') THEN
        CREATE ROLE icu_admin NOLOGIN;
    END IF;
END
$$;
GRANT icu_doctor TO icu_admin;

-- The schema's version and the store's mark (the SQLite store's user_version and
-- application_id): a program leaves a store of a newer version untouched.
CREATE TABLE store_schema (
    version integer NOT NULL,
    application_id integer NOT NULL
);
INSERT INTO store_schema (version, application_id) VALUES (5, 1229149540);
-- One row, never more.
CREATE UNIQUE INDEX store_schema_one_row ON store_schema ((true));

CREATE TABLE patients (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    case_number text NOT NULL UNIQUE,
    name text NOT NULL DEFAULT '',
    sex text CHECK (sex IN ('M', 'F')),
    age_years integer,
    height_cm double precision,
    admitted timestamptz NOT NULL DEFAULT now(),
    discharged timestamptz,
    search_text text NOT NULL,
    -- Each change of the patient's row counts up, so that a change made from a stale copy is
    -- told from one made from the current row; who made the last change, and when.
    row_version bigint NOT NULL DEFAULT 1,
    updated_by text NOT NULL DEFAULT session_user,
    updated timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX patients_by_admission ON patients (admitted, id);

CREATE TABLE measurements (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    patient_id bigint NOT NULL REFERENCES patients (id) ON DELETE CASCADE,
    quantity text NOT NULL,
    value double precision,
    taken timestamptz NOT NULL DEFAULT now(),
    author text NOT NULL DEFAULT session_user
);
CREATE INDEX measurements_by_patient ON measurements (patient_id, quantity, id);

CREATE TABLE journal (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    patient_id bigint NOT NULL REFERENCES patients (id) ON DELETE CASCADE,
    written timestamptz NOT NULL DEFAULT now(),
    program text NOT NULL,
    "window" text NOT NULL,
    text text NOT NULL,
    marked_erroneous timestamptz,
    captions text,
    opening text NOT NULL DEFAULT '',
    key_figures text NOT NULL DEFAULT '[]',
    inputs text,
    mark_reason text,
    author text NOT NULL DEFAULT session_user,
    marked_by text
);
CREATE INDEX journal_by_patient ON journal (patient_id, written, id);

-- A patient's row: admitted and changed at the server's time, by the role connected.
CREATE FUNCTION patients_kept_by_server() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.admitted := now();
        NEW.discharged := NULL;
        NEW.row_version := 1;
    ELSE
        NEW.id := OLD.id;
        NEW.admitted := OLD.admitted;
        NEW.row_version := OLD.row_version + 1;
        IF NEW.discharged IS DISTINCT FROM OLD.discharged THEN
            NEW.discharged := CASE WHEN OLD.discharged IS NULL THEN now() ELSE OLD.discharged END;
        END IF;
    END IF;
    NEW.updated_by := session_user;
    NEW.updated := now();
    RETURN NEW;
END
$$;
CREATE TRIGGER patients_kept_by_server BEFORE INSERT OR UPDATE ON patients
    FOR EACH ROW EXECUTE FUNCTION patients_kept_by_server();

-- A value: taken at the server's time, by the role connected; never changed afterwards.
CREATE FUNCTION measurements_kept_by_server() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        RAISE EXCEPTION 'values are kept as written' USING ERRCODE = 'insufficient_privilege';
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF EXISTS (SELECT FROM public.patients WHERE id = OLD.patient_id) THEN
            RAISE EXCEPTION 'values go only with their patient' USING ERRCODE = 'insufficient_privilege';
        END IF;
        RETURN OLD;
    END IF;
    NEW.taken := now();
    NEW.author := session_user;
    RETURN NEW;
END
$$;
CREATE TRIGGER measurements_kept_by_server BEFORE INSERT OR UPDATE OR DELETE ON measurements
    FOR EACH ROW EXECUTE FUNCTION measurements_kept_by_server();

-- A journal entry: written at the server's time by the role connected, never changed but for
-- its one mark of error (with a reason; who marked it and when the server's), deleted only
-- with its patient.
CREATE FUNCTION journal_kept_as_written() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        -- To the millisecond, as the programs read times: a list read a page at a time goes on
        -- after the last entry it holds by its time, which must be the entry's own.
        NEW.written := date_trunc('milliseconds', now());
        NEW.author := session_user;
        NEW.marked_erroneous := NULL;
        NEW.mark_reason := NULL;
        NEW.marked_by := NULL;
        RETURN NEW;
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF EXISTS (SELECT FROM public.patients WHERE id = OLD.patient_id) THEN
            RAISE EXCEPTION 'journal entries go only with their patient' USING ERRCODE = 'insufficient_privilege';
        END IF;
        RETURN OLD;
    END IF;
    IF (NEW.id, NEW.patient_id, NEW.written, NEW.program, NEW."window", NEW.text, NEW.captions, NEW.opening,
        NEW.key_figures, NEW.inputs, NEW.author)
        IS DISTINCT FROM (OLD.id, OLD.patient_id, OLD.written, OLD.program, OLD."window", OLD.text, OLD.captions,
        OLD.opening, OLD.key_figures, OLD.inputs, OLD.author) THEN
        RAISE EXCEPTION 'journal entries are kept as written' USING ERRCODE = 'insufficient_privilege';
    END IF;
    IF OLD.marked_erroneous IS NOT NULL OR btrim(coalesce(NEW.mark_reason, '')) = '' THEN
        RAISE EXCEPTION 'a journal entry is marked once, with a reason' USING ERRCODE = 'insufficient_privilege';
    END IF;
    NEW.marked_erroneous := now();
    NEW.marked_by := session_user;
    RETURN NEW;
END
$$;
CREATE TRIGGER journal_kept_as_written BEFORE INSERT OR UPDATE OR DELETE ON journal
    FOR EACH ROW EXECUTE FUNCTION journal_kept_as_written();

-- Emptying a table whole passes by the row triggers: refused for the journal and the values.
CREATE FUNCTION never_emptied() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION '% is never emptied whole', TG_TABLE_NAME USING ERRCODE = 'insufficient_privilege';
END
$$;
CREATE TRIGGER journal_never_emptied BEFORE TRUNCATE ON journal
    FOR EACH STATEMENT EXECUTE FUNCTION never_emptied();
CREATE TRIGGER measurements_never_emptied BEFORE TRUNCATE ON measurements
    FOR EACH STATEMENT EXECUTE FUNCTION never_emptied();

-- Every committed change is told to the workstations listening (LISTEN icu_store_changed), so
-- that their open windows follow it; the notice says nothing about the patient.
CREATE FUNCTION store_changed() RETURNS trigger LANGUAGE plpgsql
SET search_path = pg_catalog AS $$
BEGIN
    PERFORM pg_notify('icu_store_changed', '');
    RETURN NULL;
END
$$;
CREATE TRIGGER patients_changed AFTER INSERT OR UPDATE OR DELETE ON patients
    FOR EACH STATEMENT EXECUTE FUNCTION store_changed();
CREATE TRIGGER measurements_changed AFTER INSERT OR UPDATE OR DELETE ON measurements
    FOR EACH STATEMENT EXECUTE FUNCTION store_changed();
CREATE TRIGGER journal_changed AFTER INSERT OR UPDATE OR DELETE ON journal
    FOR EACH STATEMENT EXECUTE FUNCTION store_changed();

-- What each group may do; every other role may do nothing.
REVOKE ALL ON store_schema, patients, measurements, journal FROM PUBLIC;
GRANT SELECT ON store_schema TO icu_doctor;
GRANT SELECT, INSERT ON patients TO icu_doctor;
GRANT UPDATE (case_number, name, sex, age_years, height_cm, discharged, search_text) ON patients TO icu_doctor;
GRANT SELECT, INSERT ON measurements TO icu_doctor;
GRANT SELECT, INSERT ON journal TO icu_doctor;
GRANT UPDATE (marked_erroneous, mark_reason) ON journal TO icu_doctor;
GRANT DELETE ON patients TO icu_admin;

COMMIT;
