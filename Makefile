# Vornhal: desktop host (C++) and web client (React + TypeScript).
# `make run` opens the desktop window on the local stand-in service.
# `make test` installs what is missing, builds everything and runs every test.

SHELL := /bin/bash
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SERVICE_PORT ?= 8787

DEB_PACKAGES := build-essential cmake pkg-config git \
  libwebkit2gtk-4.1-dev libgtk-3-dev libbrotli-dev libsodium-dev libcurl4-openssl-dev \
  libssl-dev nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev \
  libcpp-httplib-dev clang libclang-rt-14-dev xvfb xauth dbus-x11 minisign chromium \
  webkit2gtk-driver ca-certificates clang-format ccache
# Node.js and npm come from Debian unless the machine already has them (another
# distribution of Node ships its own npm, which Debian's npm package conflicts with).
NODE_PACKAGES := nodejs npm

.PHONY: all deps deb-deps npm-deps web host build test check-format test-cpp test-model test-web test-service test-e2e \
        run service bench clean

all: build

# ---- installs -------------------------------------------------------------
deps: deb-deps npm-deps

deb-deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || missing="$$missing $(NODE_PACKAGES)"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing Debian packages:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

# One npm workspace (packages/model, web, local-service) with one lock file at the root.
npm-deps:
	@if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  npm ci --no-audit --no-fund; \
	fi

# ---- builds ---------------------------------------------------------------
web: npm-deps
	cd web && npm run build

host: web
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build: deps host

# ---- tests ----------------------------------------------------------------
# One stage after another, as make would run them; each stage's time is printed when the run
# ends, also when a stage fails, so a slow stage shows in every run.
TEST_STAGES := deps check-format build test-cpp test-model test-web test-service test-e2e

test:
	@./scripts/timed-stages.sh $(MAKE) --no-print-directory -- $(TEST_STAGES)

# Every tracked C++ source and header must match .clang-format (the .in templates hold
# configure-time placeholders, not C++, and are left out).
CPP_FORMAT_PATHS := 'src/*.cpp' 'src/*.cc' 'src/*.h' 'src/*.hpp' \
  'tests/*.cpp' 'tests/*.cc' 'tests/*.h' 'tests/*.hpp' \
  'tools/*.cpp' 'tools/*.cc' 'tools/*.h' 'tools/*.hpp'

# The TypeScript sources must match Prettier (.prettierrc.json): `npx prettier --write` with
# the same paths mends them.
TS_FORMAT_PATHS := 'web/src/**/*.{ts,tsx}' 'web/*.ts' 'local-service/src/**/*.ts' 'local-service/test/**/*.ts' \
  'packages/model/src/**/*.ts'

check-format: deb-deps npm-deps
	git ls-files -z -- $(CPP_FORMAT_PATHS) | xargs -0 --no-run-if-empty clang-format --dry-run -Werror
	npx prettier --check --log-level warn $(TS_FORMAT_PATHS)

test-cpp:
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-model:
	cd packages/model && npm run lint && npm run typecheck && npm test

test-web:
	cd web && npm run lint && npm test

# The stand-in runs through tsx, which ignores types: lint and type-check it before its tests.
test-service:
	cd local-service && npm run lint && npm run typecheck && npm test

test-e2e:
	@if [ -d web/e2e ]; then cd web && npm run e2e; fi

# ---- running --------------------------------------------------------------
service: deps web
	cd local-service && VORNHAL_SERVICE_PORT=$(SERVICE_PORT) VORNHAL_SEED=$(or $(SEED),demo) npm start

run: build
	@./scripts/run.sh $(SERVICE_PORT) $(BUILD_DIR)

bench: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/tests/bench/*_bench; do [ -x $$b ] && $$b; done; true
	cd web && npm run bench

clean:
	rm -rf $(BUILD_DIR) dist
